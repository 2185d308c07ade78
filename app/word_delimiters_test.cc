#include "app/word_delimiters.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace lexorn
