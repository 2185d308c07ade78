#ifndef LEXORN_ENGINE_CASE_TABLE_H_
#define LEXORN_ENGINE_CASE_TABLE_H_

#include <cstdint>

namespace lexorn {

struct CaseEntry {
  uint8_t isUpper;  // 1 when the byte is a capital with a small partner
  uint8_t lower;    // the small form, or the byte itself
  uint8_t upper;    // the capital form, or the byte itself
};

struct CaseTable {
  CaseEntry rows[256];
};

enum CaseKind { NoCaps = 0, InitialCap = 1, AllCaps = 2, MixedCaps = 3 };

// The built-in table of the encoding called `name` (exact, case-sensitive
// match of one of the twelve names); the ISO8859-1 table for any other name.
const CaseTable& caseTableFor(const char* name);

// Cleans `source` into `destination` (room for strlen(source) + 1 bytes):
// leading blanks (0x20 only) and trailing full stops removed. Stores the
// case class in *kind and 1 in *trailingDots when full stops were removed.
// Returns the cleaned length.
int classifyWord(const CaseTable& table, char* destination, const char* source,
                 CaseKind* kind, int* trailingDots);

void makeAllUpper(const CaseTable& table, char* word);
void makeAllLower(const CaseTable& table, char* word);
void makeInitialUpper(const CaseTable& table, char* word);

}  // namespace lexorn

#endif  // LEXORN_ENGINE_CASE_TABLE_H_
