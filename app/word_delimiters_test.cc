#include "app/word_delimiters.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace lexorn {
namespace {

TEST(WordDelimiters, ExactlyTheListedBytes) {
  const std::string listed(kWordDelimiters);
  EXPECT_EQ(listed.size(), 39u);
  for (int c = 0; c < 256; ++c) {
    const bool expected = c != 0 && listed.find(static_cast<char>(c)) != std::string::npos;
    EXPECT_EQ(isWordDelimiter(static_cast<unsigned char>(c)), expected) << "byte " << c;
  }
  // Bytes that stand inside words: hyphens, signs, digits and letters of
  // both code pages.
  for (unsigned char c : {'-', '\xAD', '+', '=', '0', 'a', 'Z', '\xE1', '\xF5', '\xFB', '\xD5'}) {
    EXPECT_FALSE(isWordDelimiter(c)) << "byte " << int(c);
  }
}

// The same set said another way, so that an edit of the list shows: every
// ASCII punctuation byte but the three signs that stand inside words, four
// of the white-space bytes (not the vertical tab or the form feed), and six
// marks of Windows-1250.
TEST(WordDelimiters, PunctuationButSignsWhiteSpaceAndSixMarks) {
  for (int c = 0; c < 256; ++c) {
    const bool punctuation = c < 0x80 && std::ispunct(c) && c != '+' && c != '-' && c != '=';
    const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    const bool mark = c == 0x84 || c == 0x94 || c == 0x97 || c == 0xAB || c == 0xBB || c == 0xF7;
    EXPECT_EQ(isWordDelimiter(static_cast<unsigned char>(c)), punctuation || space || mark)
        << "byte " << c;
  }
}

}  // namespace
}  // namespace lexorn
