/*
 * Checks the in-place replacement, the hyphen removal built on it and the suggestion match built
 * on both, including what each leaves untouched.
 */
#include "app/dehyphenation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexorn {
namespace {

TEST(ReplaceAll, Cases) {
  struct Case {
    const char* name;
    const char* text;
    const char* find;
    const char* replacement;
    const char* expected;
  };
  const Case cases[] = {
      {"shorter replacement closes the gap", "a--b--c", "--", "-", "a-b-c"},
      {"longer replacement opens room", "a-b", "-", "==", "a==b"},
      {"inserted text is not searched again", "aa", "a", "aa", "aaaa"},
      {"overlapping matches taken left to right", "aaa", "aa", "b", "ba"},
      {"no match", "alma", "x", "y", "alma"},
      {"empty find changes nothing", "alma", "", "y", "alma"},
      {"match at both ends", "-alma-", "-", "", "alma"},
  };
  for (const Case& c : cases) {
    // The 64 bytes leave room for replacements that lengthen the text. copy() writes no NUL, so
    // the zero fill is what ends the string.
    std::vector<char> buffer(64, '\0');
    std::string(c.text).copy(buffer.data(), buffer.size() - 1);
    replaceAll(buffer.data(), c.find, c.replacement);
    EXPECT_STREQ(buffer.data(), c.expected) << c.name;
  }
  replaceAll(nullptr, "a", "b");  // absent arguments are ignored
  char text[] = "abc";
  replaceAll(text, nullptr, "b");
  replaceAll(text, "a", nullptr);
  EXPECT_STREQ(text, "abc");
}

TEST(RemoveHyphens, SoftAndHardHyphensGo) {
  char word[] = "al\xADma-fa\xAD-";
  removeHyphens(word);
  EXPECT_STREQ(word, "almafa");
}

TEST(MatchesDehyphenated, ReleasesTheListOnlyOnAMatch) {
  SuggestionList list = {"alma fa", "almafa"};
  EXPECT_TRUE(matchesDehyphenated("al\xADma-fa", list));
  EXPECT_TRUE(list.empty());

  // The word shrinks to "almafa", while the suggestions keep their own space and hyphen, so
  // neither is equal and both must stay in the list.
  list = {"alma fa", "alma-fa"};
  EXPECT_FALSE(matchesDehyphenated("al-ma-fa", list));
  EXPECT_EQ(list.size(), 2u);

  // A lone hyphen shrinks to an empty string, which has nothing to equal in an empty list.
  list = {};
  EXPECT_FALSE(matchesDehyphenated("-", list));
}

}  // namespace
}  // namespace lexorn
