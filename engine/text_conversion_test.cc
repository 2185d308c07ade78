#include "engine/text_conversion.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "util/utf8.h"

namespace lexorn {
namespace {

const Charset& latin2() { return *charsetFor("ISO8859-2"); }

std::string toLatin2(const std::string& utf8, Substitutions* substitutions) {
  std::string out;
  EXPECT_TRUE(convertLineFromUtf8(latin2(), utf8.data(), utf8.size(), &out, substitutions))
      << utf8;
  return out;
}

std::string back(const Charset& charset, const std::string& text, const Substitutions& subs) {
  std::string out;
  convertWordToUtf8(charset, text.c_str(), subs, &out);
  return out;
}

TEST(TextConversionTest, LinesThatReadAsUtf8) {
  struct Case {
    const char* text;
    bool utf8;
  } cases[] = {
      {"", false},
      {"alma fa\r\n", false},  // ASCII alone is the same either way
      {"\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91\n", true},  // árvíztűrő
      {"\xE2\x80\x9E" "alma\xE2\x80\x9D", true},            // „alma”
      {"emoji \xF0\x9F\x98\x80", true},
      {"x\xE2\x82\xACy", true},                         // x€y
      {"\xC3\xB6 \xC2\xBD", true},                       // ö ½
      {"\xC5\xB5", false},                                // ŵ alone
      {"\xE1rv\xEDzt\xFBr\xF5\n", false},  // the same word in ISO8859-2
      {"\xC3\xA1 \xE1", false},             // UTF-8 and ISO8859-2 mixed
      {"ok \xC0\xAF", false},               // overlong solidus
      {"cut \xC5", false},                  // sequence cut at the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(readsAsUtf8(latin2(), c.text, std::string(c.text).size()), c.utf8) << c.text;
  }
}

// An accented capital of 8-bit text (0xC0 to 0xDE, the same letters in
// ISO8859-2 and Windows-1250) followed by a byte of 0x80 to 0xBF (a quote,
// dash, soft hyphen or letter) is a two-byte UTF-8 sequence. For the
// capitals of Hungarian that sequence is never a character the encoding
// holds, so the line is read as 8-bit; only the sequences of Latin-2
// letters and of the no-break space, soft hyphen and angle quotes read as
// UTF-8.
TEST(TextConversionTest, AccentedCapitalsBeforeHighBytesStay8Bit) {
  {
    const Charset* charset = &latin2();
    const char* name = "ISO8859-2";
    for (int capital = 0xC0; capital <= 0xDE; ++capital) {
      for (int next = 0x80; next <= 0xBF; ++next) {
        std::string line = "ELS";
        line += static_cast<char>(capital);
        line += static_cast<char>(next);
        line += "\n";
        uint32_t c = 0;
        bool valid = decodeUtf8(line.data() + 3, 2, &c) == 2;
        bool known = valid && (latin2().byteFor(c) >= 0 || c == 0xA0 || c == 0xAB || c == 0xBB ||
                               c == 0xAD || c == 0x85 || c == 0xF7);
        EXPECT_EQ(readsAsUtf8(*charset, line.data(), line.size()), known)
            << name << " " << capital << " " << next;
        if (capital == 0xC1 || capital == 0xC9 || capital == 0xCD || capital == 0xD3 ||
            capital == 0xD5 || capital == 0xD6 || capital == 0xDA || capital == 0xDB ||
            capital == 0xDC) {
          EXPECT_FALSE(known) << "a Hungarian capital " << capital;
        }
      }
    }
  }
}

TEST(TextConversionTest, HungarianRoundTrip) {
  struct Case {
    const char* utf8;
    const char* latin2;
  } cases[] = {
      {"\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91 t\xC3\xBCk\xC3\xB6rf\xC3\xBAr\xC3\xB3g\xC3\xA9p",
       "\xE1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p"},  // árvíztűrő tükörfúrógép
      {"\xC3\x81RV\xC3\x8DZT\xC5\xB0R\xC5\x90 \xC3\x96\xC3\x9C\xC3\x93\xC3\x9A\xC3\x89",
       "\xC1RV\xCDZT\xDBR\xD5 \xD6\xDC\xD3\xDA\xC9"},  // ÁRVÍZTŰRŐ ÖÜÓÚÉ
      {"alma, k\xC3\xB6rte.\r\n", "alma, k\xF6rte.\r\n"},
  };
  for (const Case& c : cases) {
    Substitutions subs;
    std::string latin = toLatin2(c.utf8, &subs);
    EXPECT_EQ(latin, c.latin2);
    EXPECT_TRUE(subs.empty());
    EXPECT_EQ(back(latin2(), latin, subs), c.utf8);
  }
}

TEST(TextConversionTest, UnicodeDelimitersBecomeBlanks) {
  const char* delimiters[] = {
      "\xE2\x80\x9E", "\xE2\x80\x9D", "\xE2\x80\x9C", "\xE2\x80\x98", "\xE2\x80\x99",  // „ ” “ ‘ ’
      "\xE2\x80\x9A", "\xE2\x80\x94", "\xE2\x80\x93", "\xE2\x80\x92", "\xE2\x80\x95",  // ‚ — – ‒ ―
      "\xE2\x80\xA6", "\xE2\x80\xB9", "\xE2\x80\xBA", "\xC2\xAB",     "\xC2\xBB",      // … ‹ › « »
      "\xC3\xB7",     "\xC2\xA0",     "\xE2\x80\x89", "\xE2\x80\xAF", "\xE2\x80\x8B",  // ÷ nbsp thin nnbsp zwsp
      "\xE2\x80\x80", "\xE2\x81\x9F", "\xE3\x80\x80", "\xEF\xBB\xBF", "\xE2\xB8\xBA",  // spaces, BOM, ⸺
      "\xE2\x80\xA8", "\xE2\x80\x8E", "\xC2\x85",
  };
  for (const char* d : delimiters) {
    std::string line = std::string("al") + d + "ma";
    Substitutions subs;
    EXPECT_EQ(toLatin2(line, &subs), "al ma") << line;
    ASSERT_EQ(subs.size(), 1u) << line;
    EXPECT_EQ(subs[0].offset, 2u);
    EXPECT_EQ(back(latin2(), "al ma", subs), line);
  }
}

TEST(TextConversionTest, HyphensKeepTheirMeaning) {
  Substitutions subs;
  // The hyphen and the non-breaking hyphen act as the hyphen-minus.
  EXPECT_EQ(toLatin2("e\xE2\x80\x90mail alma\xE2\x80\x91", &subs), "e-mail alma-");
  ASSERT_EQ(subs.size(), 2u);
  EXPECT_EQ(back(latin2(), "e-mail alma-", subs), "e\xE2\x80\x90mail alma\xE2\x80\x91");
  // The soft hyphen is the byte 0xAD, in ISO8859-2 its own character...
  EXPECT_EQ(toLatin2("al\xC2\xADma", &subs), "al\xADma");
  EXPECT_TRUE(subs.empty());
  // ...and also where the chart has another character at 0xAD.
  const Charset& koi8 = *charsetFor("KOI8-R");
  std::string out;
  ASSERT_TRUE(convertLineFromUtf8(koi8, "\xD0\xB4\xC2\xAD\xD0\xB0", 6, &out, &subs));
  EXPECT_EQ(out, "\xC4\xAD\xC1");  // д, soft hyphen, а
  EXPECT_EQ(back(koi8, out, subs), "\xD0\xB4\xC2\xAD\xD0\xB0");
}

TEST(TextConversionTest, CharactersOutsideTheEncoding) {
  struct Case {
    const char* utf8;
    std::string latin2;
  } cases[] = {
      {"\xC5\xB5ord", "\x01ord"},                  // ŵord
      {"\xE2\x82\xAC" "uro", "\x01uro"},           // €uro
      {"\xF0\x9F\x98\x80sz\xC3\xA9p", "\x01sz\xE9p"},  // emoji, then szép
      {"ka\xCC\x81r", "ka\x01r"},                  // a decomposed á is not á
      {"\xD0\xBC\xD0\xB8\xD1\x80", "\x01\x01\x01"},  // Cyrillic
      {"\x01x", "\x01x"},                          // the reserved byte itself
  };
  for (const Case& c : cases) {
    Substitutions subs;
    std::string latin = toLatin2(c.utf8, &subs);
    EXPECT_EQ(latin, c.latin2) << c.utf8;
    EXPECT_EQ(back(latin2(), latin, subs), c.utf8);
    // Without its substitutions the word would print as something else.
    if (!subs.empty()) {
      EXPECT_NE(back(latin2(), latin, {}), c.utf8);
    }
  }
  // Two different foreign letters give the same 8-bit word but print back
  // as themselves.
  Substitutions w, y;
  EXPECT_EQ(toLatin2("\xC5\xB5", &w), toLatin2("\xC5\xB7", &y));  // ŵ and ŷ
  EXPECT_EQ(back(latin2(), "\x01", w), "\xC5\xB5");
  EXPECT_EQ(back(latin2(), "\x01", y), "\xC5\xB7");
}

TEST(TextConversionTest, InvalidUtf8IsNotConverted) {
  const std::string lines[] = {
      "\xE1rv\xEDz",            // ISO8859-2
      "ok \xC0\xAF",             // overlong solidus
      "ok \xE0\x80\xAF",         // overlong solidus, three bytes
      "ok \xED\xA0\x80",         // surrogate
      "ok \xF4\x90\x80\x80",     // above U+10FFFF
      "cut \xC5",                // cut sequence
      "\xC3\xA1 and \xE1",       // mixed
  };
  for (const std::string& line : lines) {
    std::string out = "stale";
    Substitutions subs = {{0, 0x175}};
    EXPECT_FALSE(convertLineFromUtf8(latin2(), line.data(), line.size(), &out, &subs));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(subs.empty());
  }
}

TEST(TextConversionTest, WordsCutFromALinePrintBackExactly) {
  // „Ŵyn” és ŵ‐ then, on the next line, fa: the second word is joined.
  std::string line1 = "\xE2\x80\x9E\xC5\xB4yn\xE2\x80\x9D \xC3\xA9s \xC5\xB5\xE2\x80\x90";
  std::string line2 = "fa\xE2\x80\xA6 \xE2\x82\xAC";
  Substitutions subs1, subs2;
  std::string text1 = toLatin2(line1, &subs1);
  std::string text2 = toLatin2(line2, &subs2);
  ASSERT_EQ(text1, " \x01yn  \xE9s \x01-");
  ASSERT_EQ(text2, "fa  \x01");

  Substitutions word;
  appendSubstitutions(subs1, 1, 3, 0, &word);
  EXPECT_EQ(back(latin2(), "\x01yn", word), "\xC5\xB4yn");

  word.clear();
  appendSubstitutions(subs1, 6, 2, 0, &word);
  EXPECT_TRUE(word.empty());
  EXPECT_EQ(back(latin2(), "\xE9s", word), "\xC3\xA9s");

  Substitutions joined;
  appendSubstitutions(subs1, 9, 2, 0, &joined);
  appendSubstitutions(subs2, 0, 2, 2, &joined);
  EXPECT_EQ(back(latin2(), "\x01-fa", joined), "\xC5\xB5\xE2\x80\x90" "fa");

  word.clear();
  appendSubstitutions(subs2, 4, 1, 0, &word);
  EXPECT_EQ(back(latin2(), "\x01", word), "\xE2\x82\xAC");
}

TEST(TextConversionTest, BackConversionNeverInventsText) {
  // Suggestions come without substitutions and are plain chart text.
  EXPECT_EQ(back(latin2(), "\xF5r\xFClt", {}), "\xC5\x91r\xC3\xBClt");
  // Bytes without a character, and substitutions that are no character.
  EXPECT_EQ(back(*charsetFor("ISO8859-3"), "a\xA5", {}), "a\xEF\xBF\xBD");
  EXPECT_EQ(back(latin2(), "ab", {{1, 0xD800}}), "a\xEF\xBF\xBD");
  // Substitutions beyond the word, or out of order, are never read past it.
  EXPECT_EQ(back(latin2(), "ab", {{1, 0x175}, {0, 0x175}, {7, 0x175}}), "a\xC5\xB5");
  EXPECT_EQ(back(latin2(), "", {{0, 0x175}}), "");
}

// Any valid UTF-8 text (without NUL, which ends a line) converts to an
// 8-bit text of one byte per character that prints back unchanged, in every
// encoding; anything else is refused.
TEST(TextConversionTest, RandomTextsRoundTrip) {
  const char* names[] = {"ISO8859-1", "ISO8859-2", "ISO8859-3", "ISO8859-4",
                         "ISO8859-5", "ISO8859-6", "ISO8859-7", "ISO8859-8",
                         "ISO8859-9", "ISO8859-10", "KOI8-R",   "CP-1251"};
  std::mt19937 random(20261215);
  auto pick = [&](uint32_t low, uint32_t high) {
    return std::uniform_int_distribution<uint32_t>(low, high)(random);
  };
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    size_t characters = pick(0, 40);
    for (size_t i = 0; i < characters; ++i) {
      uint32_t c;
      switch (pick(0, 4)) {
        case 0: c = pick(1, 0x7F); break;
        case 1: c = pick(0x80, 0x17F); break;
        case 2: c = pick(0x1FF0, 0x2070); break;
        case 3: c = pick(0x370, 0x4FF); break;
        default: c = pick(0x80, 0x10FFFF); break;
      }
      if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
      ASSERT_TRUE(appendUtf8(c, &text));
    }
    const Charset& charset = *charsetFor(names[round % 12]);
    std::string out;
    Substitutions subs;
    ASSERT_TRUE(convertLineFromUtf8(charset, text.data(), text.size(), &out, &subs));
    EXPECT_EQ(out.size(), characters);
    EXPECT_EQ(back(charset, out, subs), text);

    // Damage one byte: the result is either refused or still round-trips.
    if (text.empty()) continue;
    text[pick(0, static_cast<uint32_t>(text.size() - 1))] = static_cast<char>(pick(0x80, 0xFF));
    bool valid = isValidUtf8(text.data(), text.size());
    ASSERT_EQ(convertLineFromUtf8(charset, text.data(), text.size(), &out, &subs), valid);
    if (valid && out.find('\0') == std::string::npos) {
      EXPECT_EQ(back(charset, out, subs), text);
    }
  }
}

}  // namespace
}  // namespace lexorn
