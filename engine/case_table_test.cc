#include "engine/case_table.h"

#include <string>

#include "gtest/gtest.h"

namespace lexorn {
namespace {

const char* const kNames[] = {"ISO8859-1", "ISO8859-2", "ISO8859-3",  "ISO8859-4",
                              "ISO8859-5", "ISO8859-6", "ISO8859-7",  "ISO8859-8",
                              "ISO8859-9", "ISO8859-10", "KOI8-R",    "CP-1251"};

TEST(CaseTable, EveryTableIsConsistent) {
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    const CaseTable& table = caseTableFor(name);
    for (int byte = 0; byte < 256; ++byte) {
      const CaseEntry& row = table.rows[byte];
      EXPECT_EQ(row.isUpper, row.lower != byte ? 1 : 0) << "byte " << byte;
      // Partners are capitals and small letters. (They need not lead back:
      // final sigma and dotless i share their capital with another letter.)
      if (row.isUpper) {
        EXPECT_EQ(table.rows[row.lower].isUpper, 0) << "byte " << byte;
        EXPECT_EQ(table.rows[table.rows[row.lower].upper].isUpper, 1) << "byte " << byte;
      }
      if (row.upper != byte) {
        EXPECT_EQ(table.rows[row.upper].isUpper, 1) << "byte " << byte;
      }
    }
    EXPECT_EQ(table.rows[0x41].upper, 0x41);
    EXPECT_EQ(table.rows[0x7A].upper, 0x5A);
    EXPECT_EQ(table.rows[0x35].isUpper, 0);
  }
}

TEST(CaseTable, NamedRows) {
  struct Row {
    const char* name;
    int byte;
    int isUpper, lower, upper;
  };
  const Row rows[] = {
      // Hungarian letters of ISO8859-2.
      {"ISO8859-2", 0xC1, 1, 0xE1, 0xC1},  // A acute
      {"ISO8859-2", 0xE1, 0, 0xE1, 0xC1},
      {"ISO8859-2", 0xD5, 1, 0xF5, 0xD5},  // O double acute
      {"ISO8859-2", 0xFB, 0, 0xFB, 0xDB},  // u double acute
      {"ISO8859-2", 0xA1, 1, 0xB1, 0xA1},  // A ogonek
      {"ISO8859-2", 0xDF, 0, 0xDF, 0xDF},  // sharp s: no partner
      {"ISO8859-2", 0xFF, 0, 0xFF, 0xFF},  // dot above: a sign
      // Letters whose partner lies outside ISO8859-1.
      {"ISO8859-1", 0xFF, 0, 0xFF, 0xFF},  // y diaeresis
      {"ISO8859-1", 0xB5, 0, 0xB5, 0xB5},  // micro sign
      {"ISO8859-1", 0xD7, 0, 0xD7, 0xD7},  // multiplication sign
      // ISO8859-3: dotted capital I and dotless i join the ASCII pair.
      {"ISO8859-3", 0xA9, 1, 0x69, 0xA9},
      {"ISO8859-3", 0xB9, 0, 0xB9, 0x49},
      {"ISO8859-3", 0x49, 1, 0x69, 0x49},
      {"ISO8859-3", 0x69, 0, 0x69, 0x49},
      {"ISO8859-3", 0xA5, 0, 0xA5, 0xA5},  // unassigned
      // ISO8859-9: the Turkish pairs.
      {"ISO8859-9", 0x49, 1, 0xFD, 0x49},
      {"ISO8859-9", 0x69, 0, 0x69, 0xDD},
      {"ISO8859-9", 0xDD, 1, 0x69, 0xDD},
      {"ISO8859-9", 0xFD, 0, 0xFD, 0x49},
      {"ISO8859-9", 0xC7, 1, 0xE7, 0xC7},  // C cedilla
      // Greek: final sigma upper-cases to the one capital sigma.
      {"ISO8859-7", 0xF2, 0, 0xF2, 0xD3},
      {"ISO8859-7", 0xF3, 0, 0xF3, 0xD3},
      {"ISO8859-7", 0xD3, 1, 0xF3, 0xD3},
      {"ISO8859-7", 0xB6, 1, 0xDC, 0xB6},  // Alpha with tonos
      {"ISO8859-7", 0xC0, 0, 0xC0, 0xC0},  // iota with both accents
      // Cyrillic.
      {"ISO8859-5", 0xB0, 1, 0xD0, 0xB0},
      {"ISO8859-5", 0xA1, 1, 0xF1, 0xA1},  // IO
      {"ISO8859-5", 0xF0, 0, 0xF0, 0xF0},  // numero sign
      {"KOI8-R", 0xE1, 1, 0xC1, 0xE1},     // capital A: capitals lie high
      {"KOI8-R", 0xC1, 0, 0xC1, 0xE1},
      {"KOI8-R", 0xB3, 1, 0xA3, 0xB3},     // IO
      {"KOI8-R", 0xFF, 1, 0xDF, 0xFF},     // hard sign
      {"KOI8-R", 0x9A, 0, 0x9A, 0x9A},     // no-break space
      // Charts without case beyond ASCII.
      {"ISO8859-6", 0xC7, 0, 0xC7, 0xC7},
      {"ISO8859-8", 0xE0, 0, 0xE0, 0xE0},
      {"ISO8859-6", 0x51, 1, 0x71, 0x51},
      // The ASCII-only tables ignore the letters of their charts.
      {"ISO8859-4", 0xC1, 0, 0xC1, 0xC1},
      {"ISO8859-4", 0xE1, 0, 0xE1, 0xE1},
      {"ISO8859-10", 0xC1, 0, 0xC1, 0xC1},
      {"CP-1251", 0xC0, 0, 0xC0, 0xC0},
      {"CP-1251", 0xE0, 0, 0xE0, 0xE0},
      {"CP-1251", 0x41, 1, 0x61, 0x41},
  };
  for (const Row& r : rows) {
    const CaseEntry& row = caseTableFor(r.name).rows[r.byte];
    SCOPED_TRACE(std::string(r.name) + " byte " + std::to_string(r.byte));
    EXPECT_EQ(row.isUpper, r.isUpper);
    EXPECT_EQ(row.lower, r.lower);
    EXPECT_EQ(row.upper, r.upper);
  }
}

TEST(CaseTable, AsciiOnlyTablesAreExactlyAscii) {
  for (const char* name : {"ISO8859-4", "ISO8859-10", "CP-1251"}) {
    SCOPED_TRACE(name);
    const CaseTable& table = caseTableFor(name);
    for (int byte = 0; byte < 256; ++byte) {
      bool capital = byte >= 'A' && byte <= 'Z';
      bool small = byte >= 'a' && byte <= 'z';
      EXPECT_EQ(table.rows[byte].lower, capital ? byte + 0x20 : byte);
      EXPECT_EQ(table.rows[byte].upper, small ? byte - 0x20 : byte);
    }
  }
}

TEST(CaseTable, ChoiceByName) {
  const CaseTable* latin1 = &caseTableFor("ISO8859-1");
  // Every name has its own table.
  for (const char* name : kNames) {
    for (const char* other : kNames) {
      if (name != other) {
        EXPECT_NE(&caseTableFor(name), &caseTableFor(other));
      }
    }
  }
  // Anything else, also a name that differs only in case, falls back to
  // ISO8859-1.
  for (const char* name : {"", "iso8859-2", "ISO8859-2 ", "ISO-8859-2", "UTF-8", "KOI8-U",
                           "CP-125", "ISO8859-"}) {
    EXPECT_EQ(&caseTableFor(name), latin1) << name;
  }
  EXPECT_EQ(&caseTableFor(nullptr), latin1);
  EXPECT_EQ(caseTableFor("ISO8859-2").rows[0xC1].lower, 0xE1);
}

TEST(CaseTable, ClassifyWord) {
  struct Case {
    const char* source;
    const char* cleaned;
    CaseKind kind;
    int trailingDots;
  };
  const Case cases[] = {
      {"", "", NoCaps, 0},
      {"   ", "", NoCaps, 0},
      {"...", "", NoCaps, 0},
      {" . .", ". ", NoCaps, 1},  // an inner blank stays
      {"  ..", "", NoCaps, 0},
      {"alma", "alma", NoCaps, 0},
      {"  alma..", "alma", NoCaps, 1},
      {"a.b.", "a.b", NoCaps, 1},
      {"A", "A", InitialCap, 0},
      {"Alma", "Alma", InitialCap, 0},
      {"A1", "A1", InitialCap, 0},
      {"1A", "1A", AllCaps, 0},
      {"ALMA", "ALMA", AllCaps, 0},
      {"A.B.C.", "A.B.C", AllCaps, 1},
      {"aLma", "aLma", MixedCaps, 0},
      {"AlmA", "AlmA", MixedCaps, 0},
      {"\tAlma", "\tAlma", MixedCaps, 0},  // the tab is kept, so A is not first
      {"\tALMA", "\tALMA", AllCaps, 0},
      {"\xC1rv\xEDz", "\xC1rv\xEDz", InitialCap, 0},       // Árvíz
      {"\xC1RV\xCDZ", "\xC1RV\xCDZ", AllCaps, 0},          // ÁRVÍZ
      {"\xF5r\xFClt", "\xF5r\xFClt", NoCaps, 0},           // őrült
      {"T\xDCK\xD6RF\xDAR\xD3", "T\xDCK\xD6RF\xDAR\xD3", AllCaps, 0},
      {"\xD5R-\xFC", "\xD5R-\xFC", MixedCaps, 0},
  };
  const CaseTable& table = caseTableFor("ISO8859-2");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("source \"") + c.source + "\"");
    std::string destination(std::string(c.source).size() + 1, 'X');
    CaseKind kind = MixedCaps;
    int trailingDots = -1;
    int length = classifyWord(table, destination.data(), c.source, &kind, &trailingDots);
    EXPECT_EQ(length, static_cast<int>(std::string(c.cleaned).size()));
    EXPECT_STREQ(destination.c_str(), c.cleaned);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(trailingDots, c.trailingDots);
  }
}

TEST(CaseTable, ClassifyDependsOnTheTable) {
  CaseKind kind;
  int dots;
  char destination[16];
  // Cyrillic capitals: all capitals in ISO8859-5, caseless in CP-1251.
  classifyWord(caseTableFor("ISO8859-5"), destination, "\xB0\xB1\xB2", &kind, &dots);
  EXPECT_EQ(kind, AllCaps);
  classifyWord(caseTableFor("CP-1251"), destination, "\xC0\xC1\xC2", &kind, &dots);
  EXPECT_EQ(kind, NoCaps);
  // Accented capitals are caseless in ISO8859-4 and ISO8859-10.
  classifyWord(caseTableFor("ISO8859-4"), destination, "\xC1\xC9", &kind, &dots);
  EXPECT_EQ(kind, NoCaps);
  classifyWord(caseTableFor("ISO8859-10"), destination, "\xC1" "b", &kind, &dots);
  EXPECT_EQ(kind, NoCaps);
}

TEST(CaseTable, Conversions) {
  struct Case {
    const char* name;
    const char* word;
    const char* allUpper;
    const char* allLower;
    const char* initialUpper;
  };
  const Case cases[] = {
      {"ISO8859-2", "", "", "", ""},
      {"ISO8859-2", "\xE1rv\xEDzT\xFBr\xF5", "\xC1RV\xCDZT\xDBR\xD5", "\xE1rv\xEDzt\xFBr\xF5",
       "\xC1rv\xEDzT\xFBr\xF5"},                                   // árvízTűrő
      {"ISO8859-2", "1-\xDF.", "1-\xDF.", "1-\xDF.", "1-\xDF."},  // caseless bytes stay
      {"ISO8859-9", "Ii", "I\xDD", "\xFDi", "Ii"},
      {"ISO8859-9", "iI", "\xDDI", "i\xFD", "\xDDI"},
      {"ISO8859-3", "Ii", "II", "ii", "Ii"},
      {"ISO8859-3", "\xA9\xB9", "\xA9I", "i\xB9", "\xA9\xB9"},
      {"ISO8859-1", "iI", "II", "ii", "II"},
      {"ISO8859-7", "\xF3\xE1\xF2", "\xD3\xC1\xD3", "\xF3\xE1\xF2", "\xD3\xE1\xF2"},
      {"KOI8-R", "\xC1\xE2\xA3", "\xE1\xE2\xB3", "\xC1\xC2\xA3", "\xE1\xE2\xA3"},
      {"CP-1251", "\xC0\xE0z", "\xC0\xE0Z", "\xC0\xE0z", "\xC0\xE0z"},
      {"ISO8859-4", "\xE1Z", "\xE1Z", "\xE1z", "\xE1Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " \"" + c.word + "\"");
    const CaseTable& table = caseTableFor(c.name);
    std::string word = c.word;
    makeAllUpper(table, word.data());
    EXPECT_EQ(word, c.allUpper);
    word = c.word;
    makeAllLower(table, word.data());
    EXPECT_EQ(word, c.allLower);
    word = c.word;
    makeInitialUpper(table, word.data());
    EXPECT_EQ(word, c.initialUpper);
  }
}

}  // namespace
}  // namespace lexorn
