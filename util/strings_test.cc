/*
 * Pins down the edge cases of the string helpers with literal inputs and their expected results.
 * The tokenizer is driven through a helper that collects its tokens into a vector, the in-place
 * line trimmer through a writable copy of each input. Decimal parsing is checked for both
 * overloads, terminated text and bounded view.
 */
#include "util/strings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace lexorn {
namespace {

std::vector<std::string> splitAll(const char* text, char delimiter) {
  std::vector<std::string> out;
  // The loop stops on an absent token, not an empty one, so "a  b" still yields its middle "".
  const char* cursor = text;
  while (auto token = splitToken(&cursor, delimiter)) out.push_back(*token);
  return out;
}

TEST(SplitTokenTest, CutsAtEveryDelimiter) {
  EXPECT_EQ(splitAll("", ' '), std::vector<std::string>{});
  EXPECT_EQ(splitAll("a", ' '), std::vector<std::string>{"a"});
  EXPECT_EQ(splitAll("a b", ' '), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(splitAll("a  b", ' '), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(splitAll(" a", ' '), (std::vector<std::string>{"", "a"}));
  // A delimiter at the very end gives no empty token after it.
  EXPECT_EQ(splitAll("a ", ' '), std::vector<std::string>{"a"});
}

TEST(SplitTokenTest, EmptyTextLeavesCursor) {
  const char* text = "";
  const char* cursor = text;
  EXPECT_FALSE(splitToken(&cursor, ' ').has_value());
  // Compares addresses, not characters: the cursor must not have moved.
  EXPECT_EQ(cursor, text);
}

TEST(ChompLineTest, RemovesLineEnds) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},       {"a", "a"},     {"a\n", "a"}, {"a\r", "a"},
      {"a\r\n", "a"}, {"\r\n", ""},   {"\n", ""},   {"a\n\n", "a\n"},
      {"a\rb", "a"},  // a CR before the last byte cuts the line there
  };
  for (const Case& c : cases) {
    // chompLine writes into its argument, so each literal is copied first; an input may have at
    // most 15 bytes plus the terminator.
    char buffer[16];
    std::strcpy(buffer, c.in);
    chompLine(buffer);
    EXPECT_STREQ(buffer, c.out) << "input of length " << std::strlen(c.in);
  }
}

TEST(StringHelpersTest, ReverseAndPrefix) {
  EXPECT_EQ(reverseDup("abc"), "cba");
  EXPECT_EQ(reverseDup(""), "");
  EXPECT_EQ(isPrefixOf("", "abc"), 1);
  EXPECT_EQ(isPrefixOf("ab", "abc"), 1);
  EXPECT_EQ(isPrefixOf("abc", "abc"), 1);
  // The text ends before the prefix does, which counts as no match.
  EXPECT_EQ(isPrefixOf("abcd", "abc"), 0);
  EXPECT_EQ(isPrefixOf("b", "abc"), 0);
}

TEST(ParseDecimalTest, ReadsLikeAtoi) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"197494", 197494}, {"  12x", 12},  {"-5", -5},   {"+7", 7},
      {"abc", 0},         {"", 0},        {"- 5", 0},   {"\t3", 3},
      {"99999999999999999999", 2147483647},
  };
  for (const Case& c : cases) EXPECT_EQ(parseDecimal(c.text), c.value) << c.text;
}

TEST(ParseDecimalTest, StopsAtTheEndOfAView) {
  // The bytes after the view never count, not even as white space to skip.
  struct Case {
    const char* text;
    // Bounds the view: "\t 5" with length 1 shows only the tab, so the result is 0, not 5.
    size_t length;
    int value;
  } cases[] = {
      {"123456", 3, 123}, {"\t 5", 1, 0}, {"-7", 1, 0}, {"  42", 4, 42}, {"", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseDecimal(std::string_view(c.text, c.length)), c.value) << c.text;
  }
}

}  // namespace
}  // namespace lexorn
