/*
 * Checks the charts from byte to code point and the reverse lookup, both reached through
 * charsetFor(). One test walks all 256 bytes of the twelve encodings and requires the two
 * directions to agree. The others pin chosen rows, characters an encoding lacks, and the chart
 * given for unmatched names.
 */
#include "engine/charset.h"

#include <gtest/gtest.h>

#include <string>

namespace lexorn {
namespace {

const char* const kNames[] = {"ISO8859-1", "ISO8859-2", "ISO8859-3",  "ISO8859-4",
                              "ISO8859-5", "ISO8859-6", "ISO8859-7",  "ISO8859-8",
                              "ISO8859-9", "ISO8859-10", "KOI8-R",    "CP-1251"};

TEST(CharsetTest, ByteForInvertsCodePoint) {
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    const Charset* charset = charsetFor(name);
    // An unmatched name yields the ISO8859-1 chart, so without this check a misspelled entry would
    // test that chart again and pass.
    ASSERT_STREQ(charset->name, name);
    for (int byte = 0; byte < 256; ++byte) {
      uint32_t c = charset->codePoint(static_cast<uint8_t>(byte));
      if (c != kNoCharacter) {
        // This also requires that no two bytes of a chart share a code point, since byteFor() can
        // return only one of them.
        EXPECT_EQ(charset->byteFor(c), byte) << "byte " << byte;
      }
    }
    // Around and between the listed characters nothing else is found.
    for (uint32_t c : {0x100u, 0x2FFu, 0x1FFFu, 0x20ACu - 1, 0x10FFFFu, kNoCharacter}) {
      int byte = charset->byteFor(c);
      // A hit is allowed: ISO8859-4 holds 0x100 at byte 0xC0. It must map back exactly, so
      // returning a nearest neighbour fails.
      if (byte >= 0) {
        EXPECT_EQ(charset->codePoint(static_cast<uint8_t>(byte)), c);
      }
    }
  }
}

TEST(CharsetTest, ChartRows) {
  struct Row {
    const char* name;
    // An int, because a uint8_t would be streamed into the failure message as a character.
    int byte;
    uint32_t codePoint;
  } rows[] = {
      {"ISO8859-1", 0xE1, 0xE1},      {"ISO8859-1", 0xA4, 0xA4},
      {"ISO8859-2", 0xF5, 0x151},     // ő
      {"ISO8859-2", 0xDB, 0x170},     // Ű
      {"ISO8859-2", 0xE1, 0xE1},      // á
      {"ISO8859-2", 0xAD, 0xAD},      // soft hyphen
      {"ISO8859-2", 0xAB, 0x164},     // Ť, where Windows-1250 has «
      {"ISO8859-3", 0xA5, kNoCharacter},
      {"ISO8859-3", 0xA9, 0x130},
      {"ISO8859-4", 0xA1, 0x104},     // real chart despite the ASCII-only case table
      {"ISO8859-5", 0xB0, 0x410},
      {"ISO8859-6", 0xC7, 0x627},     {"ISO8859-6", 0xA1, kNoCharacter},
      {"ISO8859-7", 0xF2, 0x3C2},     {"ISO8859-7", 0xA4, 0x20AC},
      {"ISO8859-8", 0xE0, 0x5D0},     {"ISO8859-8", 0xA1, kNoCharacter},
      {"ISO8859-9", 0xDD, 0x130},     {"ISO8859-9", 0xFD, 0x131},
      {"ISO8859-10", 0xBD, 0x2015},
      {"KOI8-R", 0xC1, 0x430},        {"KOI8-R", 0xE1, 0x410},   {"KOI8-R", 0xB3, 0x401},
      {"KOI8-R", 0x80, 0x2500},       {"KOI8-R", 0x9A, 0xA0},
      {"CP-1251", 0xC0, 0x410},       {"CP-1251", 0x88, 0x20AC}, {"CP-1251", 0x98, kNoCharacter},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(charsetFor(r.name)->codePoint(static_cast<uint8_t>(r.byte)), r.codePoint)
        << r.name << " byte " << r.byte;
  }
  // Characters that an encoding cannot hold.
  EXPECT_EQ(charsetFor("ISO8859-2")->byteFor(0x175), -1);    // ŵ
  EXPECT_EQ(charsetFor("ISO8859-2")->byteFor(0x20AC), -1);   // €
  EXPECT_EQ(charsetFor("ISO8859-2")->byteFor(0x1F600), -1);  // emoji
  EXPECT_EQ(charsetFor("ISO8859-1")->byteFor(0x151), -1);    // ő
  // Byte 0xE1 exists here but holds 0x410, so byteFor() must not assume that a code point below
  // 0x100 is its own byte.
  EXPECT_EQ(charsetFor("KOI8-R")->byteFor(0xE1), -1);        // á
}

TEST(CharsetTest, UnknownNamesGetIso88591) {
  for (const char* name : {"", "iso8859-2", "UTF-8", "ISO8859-2 ", "CP1251"}) {
    // Compares pointers: the fallback is the same chart object, not an equal copy.
    EXPECT_EQ(charsetFor(name), charsetFor("ISO8859-1")) << name;
  }
  EXPECT_EQ(charsetFor(nullptr), charsetFor("ISO8859-1"));
}

}  // namespace
}  // namespace lexorn
