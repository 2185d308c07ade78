#include "engine/suggester.h"

#include <string>
#include <vector>

#include "engine/suggester_fixture.h"
#include "gtest/gtest.h"
#include "util/alloc_hook.h"

namespace lexorn {
namespace {

using Words = std::vector<std::string>;

TEST(CheckCandidateTest, ValuesByHowTheWordIsFound) {
  SuggesterFixture fixture(
      "COMPOUNDFLAG Y\n"
      "COMPOUNDMIN 2\n"
      "FORBIDDENWORD X\n"
      "PFX P Y 1\n"
      "PFX P 0 un .\n"
      "SFX S Y 1\n"
      "SFX S 0 s .\n",
      {"do/PSY", "go/PS", "bad/X", "hat/SY", "hats/X",
       "nox/SX"});
  const struct {
    const char* candidate;
    int value;
  } cases[] = {
      {"do", 3},     // as written, with the compound flag
      {"undo", 3},   // through a prefix counts as found directly
      {"undos", 3},  // prefix combined with a suffix: still the prefix search
      {"dos", 2},    // only through suffix stripping
      {"go", 1},     // no compound flag on the entry
      {"ungo", 1},
      {"gos", 1},
      // A word listed as forbidden is no correction, even when an affix
      // rule derives it from another root; in second place the flag does
      // not forbid.
      {"bad", 0},
      {"hats", 0},
      {"nox", 1},
      {"dodo", 0},   // compounds count only in a second pass
      {"xyz", 0},
      {"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.candidate);
    EXPECT_EQ(fixture.suggester().checkCandidate(
                  c.candidate, static_cast<int>(std::string(c.candidate).size())),
              c.value);
  }
}

TEST(CheckCandidateTest, WithoutCompoundFlagEveryFoundWordIsOne) {
  SuggesterFixture fixture("SFX S Y 1\nSFX S 0 s .\n", {"do/SY"});
  EXPECT_EQ(fixture.suggester().checkCandidate("do", 2), 1);
  EXPECT_EQ(fixture.suggester().checkCandidate("dos", 3), 1);
}

TEST(SuggesterTest, WithoutRulesNothingIsSuggested) {
  Suggester suggester("abc", 15, nullptr);
  SuggestionList list = {"stale"};
  EXPECT_EQ(suggester.generateSuggestions("ab", list), 0);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(suggester.checkCandidate("ab", 2), 0);
}

TEST(SuggesterTest, EmptyAndOverlongWordsGetAnEmptyList) {
  SuggesterFixture fixture("TRY a\n", {"a", std::string(99, 'a')});
  SuggestionList list;
  EXPECT_EQ(fixture.suggester().generateSuggestions("", list), 0);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(fixture.suggester().generateSuggestions(nullptr, list), 0);
  EXPECT_TRUE(list.empty());
  // 100 letters: its removal candidates would be words, but it is refused.
  const std::string tooLong(100, 'a');
  EXPECT_EQ(fixture.suggester().generateSuggestions(tooLong.c_str(), list), 0);
  EXPECT_TRUE(list.empty());
}

TEST(SuggesterTest, ReplacementTable) {
  const std::string tail(98, 'b');
  expectSuggestions({
      // Pairs in table order; each occurrence replaced on its own, from the
      // left, overlapping occurrences included.
      {"overlapping occurrences", "REP 2\nREP ss sz\nREP a e\n",
       {"assse", "esssa", "assza", "aszsa"}, "asssa",
       {"aszsa", "assza", "esssa", "assse"}},
      // A candidate of 100 letters is not formed; the next pair still runs.
      {"length limit", "REP 2\nREP a xy\nREP a e\n",
       {"xy" + tail, "e" + tail}, "a" + tail, {"e" + tail}},
      {"one letter", "REP 1\nREP a b\n", {"b"}, "a", {}},
  });
}

TEST(SuggesterTest, AccentTable) {
  expectSuggestions({
      // The word itself first; the last varied letter changes fastest; a
      // plain letter with two counterparts tries them in pair order.
      {"order", "ACCENT AXE aae\n", {"XE", "Xe", "AE", "Ae", "aE", "ae"}, "ae",
       {"ae", "aE", "Ae", "AE", "Xe", "XE"}},
      // Only the first five letters with counterparts are ever varied.
      {"depth limit", "ACCENT E e\n", {"xexexexexexE", "xexexexexExe"},
       "xexexexexexe", {"xexexexexExe"}},
      // Accented letters are never made plain.
      {"one way only", "ACCENT E e\n", {"ae", "aE"}, "AE", {}},
      {"no counterparts", "ACCENT E e\n", {"xyz"}, "xyz", {"xyz"}},
  });
}

TEST(SuggesterTest, DuplicatesAcrossGeneratorsAreStoredOnce) {
  // REP gives "ac"; removing the b gives it again.
  expectSuggestions({{"rep then removal", "REP 1\nREP bc c\n", {"ac"}, "abc",
                      {"ac"}}});
}

TEST(SuggesterTest, FifteenthSuggestionEndsThePass) {
  // Sixteen candidates of one generator are words, and so are candidates of
  // the same generator and of a later one: only the first fifteen are kept.
  Words insertions = {"xa", "a"};  // a later insertion, a replacement
  Words accents = {"za"};          // an insertion
  std::string capitals;
  SuggestionList insertedFifteen, accentedFifteen;
  for (char c = 'a'; c <= 'p'; ++c) {
    const char capital = static_cast<char>(c - 'a' + 'A');
    insertions.push_back(std::string(1, c) + "x");
    accents.push_back(std::string(1, capital));
    capitals += capital;
    if (c == 'p') break;
    insertedFifteen.push_back(std::string(1, c) + "x");
    accentedFifteen.push_back(std::string(1, capital));
  }
  // The letter a has sixteen accented forms.
  const std::string accentAffix =
      "TRY z\nACCENT " + capitals + " " + std::string(16, 'a') + "\n";
  expectSuggestions({
      {"insertion", "TRY abcdefghijklmnop\n", insertions, "x", insertedFifteen},
      {"accent", accentAffix.c_str(), accents, "a", accentedFifteen},
  });
}

TEST(SuggesterTest, SecondPassAcceptsTwoPartCompounds) {
  const char* affix = "TRY ak\nCOMPOUNDFLAG Y\nCOMPOUNDMIN 2\n";
  const Words words = {"alma/Y", "fa/Y", "almefak"};
  expectSuggestions({
      // The compound "almafa" is one replacement away, but the first pass
      // found "almefak", so there is no second pass.
      {"first pass found a word", affix, words, "almefa", {"almefak"}},
      // Nothing in the first pass: the compound is suggested.
      {"first pass found nothing", affix, words, "almofa", {"almafa"}},
      // Parts that are compounds themselves have the value 3, so the two
      // words are hyphenated.
      {"compound parts", "COMPOUNDFLAG Y\nCOMPOUNDMIN 2\n", {"alma/Y", "fa/Y"},
       "almafaalma", {"alma-faalma", "almafa-alma"}},
  });
}

TEST(SuggesterTest, OutOfMemoryHandsOverNothing) {
  SuggesterFixture fixture("REP 2\nREP ss sz\nREP a e\n",
                           {"assse", "esssa", "assza", "aszsa"});
  const SuggestionList full = fixture.suggest("asssa");
  ASSERT_EQ(full.size(), 4u);

  // Let the n-th allocation fail, for every n that the run reaches: the list
  // itself first, then each copy. ASan reports any string left behind.
  int failures = 0;
  for (int n = 0; n < 1000; ++n) {
    failAllocationsAfter(n);
    SuggestionList list = {"stale"};
    const int count = fixture.suggester().generateSuggestions("asssa", list);
    failAllocationsAfter(-1);
    if (count >= 0) {
      EXPECT_EQ(list, full);
      break;
    }
    ++failures;
    EXPECT_EQ(count, -1);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.capacity(), 0u);
  }
  EXPECT_GE(failures, 5);  // the list and each of the four copies
}

}  // namespace
}  // namespace lexorn
