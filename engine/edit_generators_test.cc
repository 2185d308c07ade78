#include <string>
#include <vector>

#include "engine/suggester.h"
#include "engine/suggester_fixture.h"
#include "gtest/gtest.h"

namespace lexorn {
namespace {

using Words = std::vector<std::string>;

// Each dictionary holds words that only the generator under test reaches, so
// the list shows that generator's candidate order.
TEST(EditGeneratorsTest, CandidateOrder) {
  const std::string tail(98, 'a');
  expectSuggestions({
      // Insertion points from the left, the point after the last letter
      // included; at each point the TRY characters in TRY order.
      {"inserted", "TRY ab\n", {"cb", "ca", "bc", "ac"}, "c",
       {"ac", "bc", "ca", "cb"}},
      // "aa" comes from both points; the repeat is dropped.
      {"inserted twice", "TRY ab\n", {"ab", "ba", "aa"}, "a", {"aa", "ba", "ab"}},
      {"swapped", "", {"abdc", "acbd", "bacd"}, "abcd",
       {"bacd", "acbd", "abdc"}},
      // Removing either b gives "abc"; it is stored once.
      {"removed", "", {"abb", "abc", "bbc"}, "abbc", {"bbc", "abc", "abb"}},
      // A TRY character equal to the letter is skipped: "ab" never returns.
      {"replaced", "TRY xa\n", {"ab", "aa", "ax", "xb"}, "ab",
       {"xb", "ax", "aa"}},
      {"two words", "", {"d", "abc", "cd", "ab", "bcd", "a"}, "abcd",
       {"bcd", "abc", "a bcd", "ab cd", "abc d"}},
      // A 99-letter word: insertion and the split give 100 letters.
      {"longest word", "TRY c\n", {"b", tail, "cb" + tail}, "b" + tail,
       {"cb" + tail, tail, "b " + tail}},
  });
}

TEST(EditGeneratorsTest, TwoWordSeparators) {
  // ab, ba: 3 as written; cds: 2 through the suffix; ef, eff, fa, ffa: 1.
  const char* affix = "COMPOUNDFLAG Y\nSFX S Y 1\nSFX S 0 s .\n";
  const Words words = {"ab/Y", "ba/Y", "cd/SY", "ef", "eff", "fa", "ffa"};
  expectSuggestions({
      {"values 3 and 3", affix, words, "abba", {"ab-ba"}},
      {"values 3 and 2", affix, words, "abcds", {"ab-cds"}},
      {"values 2 and 3", affix, words, "cdsab", {"cds ab"}},
      {"values 3 and 1", affix, words, "abef", {"ab ef"}},
      {"values 1 and 3", affix, words, "efab", {"ef ab"}},
      // Three equal letters at the seam, one plus two and two plus one.
      {"three equal letters", affix, words, "efffa", {"ef-ffa", "eff-fa"}},
  });
}

TEST(EditGeneratorsTest, TwoWordsSkipTheDuplicateTest) {
  // REP yields the listed word "ab-ba"; the split yields it again.
  expectSuggestions({{"duplicate", "COMPOUNDFLAG Y\nREP 1\nREP bb b-b\n",
                      {"ab-ba", "ab/Y", "ba/Y"}, "abba", {"ab-ba", "ab-ba"}}});
}

}  // namespace
}  // namespace lexorn
