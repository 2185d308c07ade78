#include "util/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace lexorn {
namespace {

TEST(Utf8Test, DecodesAndRejects) {
  struct Case {
    std::string bytes;
    size_t length;  // 0: rejected
    uint32_t codePoint;
  } cases[] = {
      {"A", 1, 0x41},
      {std::string("\0", 1), 1, 0},
      {"\xC2\x80", 2, 0x80},
      {"\xC3\xA1", 2, 0xE1},  // á
      {"\xC5\x91rt", 2, 0x151},  // ő, the rest is not read
      {"\xDF\xBF", 2, 0x7FF},
      {"\xE0\xA0\x80", 3, 0x800},
      {"\xE2\x80\x9E", 3, 0x201E},  // „
      {"\xED\x9F\xBF", 3, 0xD7FF},
      {"\xEE\x80\x80", 3, 0xE000},
      {"\xEF\xBF\xBF", 3, 0xFFFF},
      {"\xF0\x90\x80\x80", 4, 0x10000},
      {"\xF0\x9F\x98\x80", 4, 0x1F600},
      {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
      // Overlong forms.
      {"\xC0\x80", 0, 0},
      {"\xC1\xBF", 0, 0},
      {"\xE0\x80\xAF", 0, 0},
      {"\xE0\x9F\xBF", 0, 0},
      {"\xF0\x8F\xBF\xBF", 0, 0},
      // Surrogates and values beyond U+10FFFF.
      {"\xED\xA0\x80", 0, 0},
      {"\xED\xBF\xBF", 0, 0},
      {"\xF4\x90\x80\x80", 0, 0},
      {"\xF5\x80\x80\x80", 0, 0},
      {"\xFF", 0, 0},
      // Stray, missing and wrong continuation bytes.
      {"\x80", 0, 0},
      {"\xBF\xBF", 0, 0},
      {"\xC3", 0, 0},
      {"\xE2\x80", 0, 0},
      {"\xF0\x9F\x98", 0, 0},
      {"\xC3\x41", 0, 0},
      {"\xE1rv", 0, 0},  // ISO8859-2 á
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    uint32_t codePoint = 0xDEADBEEF;
    size_t length = decodeUtf8(c.bytes.data(), c.bytes.size(), &codePoint);
    EXPECT_EQ(length, c.length) << testing::PrintToString(c.bytes);
    if (c.length != 0) {
      EXPECT_EQ(codePoint, c.codePoint) << testing::PrintToString(c.bytes);
    } else {
      EXPECT_EQ(codePoint, 0xDEADBEEF) << testing::PrintToString(c.bytes);
    }
  }
}

TEST(Utf8Test, EveryCodePointRoundTrips) {
  for (uint32_t c = 0; c <= kMaxCodePoint + 1; ++c) {
    std::string out;
    bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    bool encoded = appendUtf8(c, &out);
    ASSERT_EQ(encoded, !surrogate && c <= kMaxCodePoint) << c;
    if (!encoded) {
      ASSERT_TRUE(out.empty());
      continue;
    }
    uint32_t back = 0;
    ASSERT_EQ(decodeUtf8(out.data(), out.size(), &back), out.size()) << c;
    ASSERT_EQ(back, c);
  }
  std::string out = "x";
  EXPECT_FALSE(appendUtf8(0xFFFFFFFF, &out));
  EXPECT_EQ(out, "x");
}

// Every sequence that the decoder accepts is the one shortest encoding of
// its code point: decoding and encoding again gives the same bytes. Tried
// on all two-byte strings and all three-byte strings with a three-byte lead.
TEST(Utf8Test, AcceptsOnlyShortestForms) {
  auto check = [](const std::string& bytes) {
    uint32_t codePoint;
    size_t length = decodeUtf8(bytes.data(), bytes.size(), &codePoint);
    if (length == 0) return;
    std::string again;
    ASSERT_TRUE(appendUtf8(codePoint, &again));
    ASSERT_EQ(again, bytes.substr(0, length)) << testing::PrintToString(bytes);
  };
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      check(std::string{static_cast<char>(a), static_cast<char>(b)});
    }
  }
  for (int a = 0xE0; a <= 0xEF; ++a) {
    for (int b = 0; b < 256; ++b) {
      for (int c = 0; c < 256; ++c) {
        check(std::string{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
      }
    }
  }
}

TEST(Utf8Test, Validity) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"", true},
      {"alma fa\r\n", true},  
      {"\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91\n", true},  // árvíztűrő
      {"\xE2\x80\x9E" "alma\xE2\x80\x9D", true},            // „alma”
      {"emoji \xF0\x9F\x98\x80", true},
      {"\xE1rv\xEDzt\xFBr\xF5\n", false},  // the same word in ISO8859-2
      {"\xC3\xA1 \xE1", false},             // UTF-8 and ISO8859-2 mixed
      {"ok \xC0\xAF", false},               // overlong solidus
      {"ok \xED\xA0\x80", false},           // surrogate
      {"cut \xC5", false},                  // sequence cut at the end
      {"0123456789abcdef0123456789\xC3\xA1", true},  // after the ASCII fast path
      {"0123456789abcdef0123456789\xC3", false},
  };
  for (const Case& c : cases) {
    size_t length = std::string(c.text).size();
    EXPECT_EQ(isValidUtf8(c.text, length), c.valid) << c.text;
  }
}

TEST(Utf8Test, LastCharBoundary) {
  struct Case {
    const char* text;
    size_t boundary;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"ab\xC3\xA1", 4},
      {"ab\xC3", 2},                 // á cut after its lead
      {"a\xE2\x80", 1},              // „ cut after two bytes
      {"a\xE2", 1},
      {"\xF0\x9F\x98", 0},           // emoji cut after three bytes
      {"\xF0\x9F\x98\x80", 4},
      {"ab\xE0\x80", 4},             // no valid sequence starts so: nothing to keep
      {"ab\xED\xA0", 4},             // a surrogate would follow
      {"ab\xF5", 3},
      {"ab\x80\x80\x80", 5},
      {"\xE1", 0},                   // a lone ISO8859-2 á looks like a lead
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lastCharBoundary(c.text, std::string(c.text).size()), c.boundary)
        << testing::PrintToString(std::string(c.text));
  }
}

}  // namespace
}  // namespace lexorn
