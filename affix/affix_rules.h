#ifndef LEXORN_AFFIX_AFFIX_RULES_H_
#define LEXORN_AFFIX_AFFIX_RULES_H_

// NOTE: the public interface below is what the rest of the checker uses
// (SpellChecker, Suggester). Keep these signatures; add whatever the
// implementation needs (rule types, private members, helpers, accessors for
// tests).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/word_entry.h"
#include "dictionary/word_table.h"

namespace lexorn {

// One REP row: `from` is searched for, `to` put in its place. Both are
// non-empty for every row that reaches a user of the table.
struct ReplacementPair {
  std::string from;
  std::string to;
};

// The ACCENT strings, always of equal length once handed out: the letter at
// index k of `plain` stands for the letter at index k of `accented`.
struct AccentPair {
  std::string accented;
  std::string plain;
};

class AffixRules {
 public:
  // Loads the archive entry `entryName` from the archive appended to
  // `archivePath` (empty: the running executable). On failure writes the
  // failing line's message(s), then "Failure loading aff file <entryName>\n",
  // and flushes stderr; the object is usable with what was loaded.
  // `table` may be nullptr (then nothing is ever found).
  AffixRules(const char* entryName, WordTable* table, const char* archivePath = "");

  // Builds from the bytes of an affix file, with the same messages (the
  // failure line names `entryName`). For tests and tools.
  AffixRules(std::string_view affixText, WordTable* table, const char* entryName);

  ~AffixRules();
  AffixRules(const AffixRules&) = delete;
  AffixRules& operator=(const AffixRules&) = delete;

  // Settings.
  std::optional<std::string> getTry() const;  // nullopt without a TRY line
  std::string getEncoding();                  // "ISO8859-1" without a SET line
  int getReplacementCount() const;
  const ReplacementPair* getReplacements() const;  // nullptr without a table
  const AccentPair* getAccentPair() const;         // nullptr without a pair
  unsigned char getCompoundFlag() const;           // 0 when not set
  unsigned char getForbiddenFlag() const;          // 0 when not set

  // Searches. Each answers with an entry of the word table or nullptr, and
  // leaves the last-match state that analyseCompound() reads.
  const WordEntry* findWord(const char* word) const;
  const WordEntry* stripPrefixes(const char* word, int length, int crossAllowed);
  const WordEntry* stripSuffixes(const char* word, int length, int crossMode,
                                 const void* prefixRule);
  const WordEntry* stripAffixes(const char* word, int length);

  // Compound analysis.
  const WordEntry* analyseCompound(const char* word, int length,
                                   unsigned char compoundFlag, int wordCount,
                                   int syllableCount, int maxWordCount);
  int countSyllables(const char* text, int length) const;
  int replacementYieldsWord(const char* word, int length);

 private:
  // (implementation-defined)
};

}  // namespace lexorn

#endif  // LEXORN_AFFIX_AFFIX_RULES_H_
