// The searches with their shortcuts (the word table's filter, skipped
// suffix rules and REP candidates, abandoned compound splits) against the
// same searches run in full, on small random dictionaries.

#include <string>
#include <vector>

#include "affix/affix_rules.h"
#include "affix/test_fixture.h"
#include "gtest/gtest.h"
#include "util/test_random.h"

namespace lexorn {
namespace {

std::string lastMatchOf(const AffixRules& rules) {
  auto text = [](const char* s) { return s ? std::string(s) : std::string("-"); };
  return text(rules.lastPrefixAppend()) + "|" + std::to_string(rules.lastSuffixFlag()) + "|" +
         text(rules.lastSuffixReversedAppend());
}

// A field of an affix row of up to `maxLength` letters; "0" for an empty
// string.
std::string field(TestRandom& r, int maxLength) {
  std::string s = r.text(0, maxLength, "abcd");
  return s.empty() ? "0" : s;
}

// An affix file that uses every setting the searches read, with prefix and
// suffix rules that strip and append, conditions, cross products on and
// off, and suffix blocks that share append strings.
std::string randomAffixText(TestRandom& r) {
  std::string text = "COMPOUNDMIN " + std::to_string(1 + r.next(3)) +
                     "\nCOMPOUNDFLAG Y\nCOMPOUNDFIRST F\nCOMPOUNDLAST L\nCOMPOUNDWORD " +
                     std::to_string(2 + r.next(2)) + " y\nCOMPOUNDSYLLABLE " +
                     std::to_string(2 + r.next(4)) + " ae\nSYLLABLENUM k\nFORBIDDENWORD !\n";
  text += "REP 3\n";
  for (int i = 0; i < 3; ++i) {
    text += "REP " + r.text(1, 2, "abcd") + " " + r.text(1, 3, "abcd") + "\n";
  }
  // Prefix appends mostly of letters that words rarely begin with, so that
  // many words fit no prefix rule.
  text += "PFX P Y 3\n";
  for (int i = 0; i < 3; ++i) {
    text += "PFX P " + field(r, 1) + " " + r.text(1, 3, i == 0 ? "abcd" : "fgd") + " .\n";
  }
  text += "PFX Q N 2\n";
  for (int i = 0; i < 2; ++i) text += "PFX Q " + field(r, 1) + " " + r.text(1, 2, "abcd") + " .\n";
  const char* conditions[] = {".", "a", "[^a]", "[bc]", "b[ad]"};
  std::vector<std::string> appends = {r.text(1, 2, "abcd"), r.text(1, 3, "abcd"),
                                      r.text(1, 1, "abcd")};
  text += "SFX S Y 4\n";
  for (int i = 0; i < 4; ++i) {
    text += "SFX S " + field(r, 1) + " " + appends[r.next(3)] + " " + conditions[r.next(5)] + "\n";
  }
  text += "SFX T N 3\n";
  for (int i = 0; i < 3; ++i) {
    text += "SFX T " + field(r, 2) + " " + appends[r.next(3)] + " " + conditions[r.next(5)] + "\n";
  }
  text += "SFX k Y 2\nSFX k 0 s .\nSFX k 0 " + r.text(1, 2, "abcd") + " .\n";
  return text;
}

TEST(ShortcutsTest, SearchesGiveTheSameResultsAndStateAsFullSearches) {
  TestRandom r(11);
  const char* flagSets[] = {"Y", "YI", "Yy", "YP", "YS", "YT", "YPS", "F", "L", "S", "PT",
                            "Yk", "QS", "!", "YQ", ""};
  for (int round = 0; round < 120; ++round) {
    std::string affix = randomAffixText(r);
    std::string words;
    std::vector<std::string> roots;
    for (int w = 0; w < 18; ++w) {
      roots.push_back(r.text(1, 6, "abcd"));
      std::string flags = flagSets[r.next(16)];
      words += roots.back() + (flags.empty() ? "" : "/" + flags) + "\n";
    }
    AffixFixture fast(affix, words);
    AffixFixture full(affix, words);
    ASSERT_EQ(fast.messages, "");
    full.table().setFilterForTesting(false);
    full.rules().setShortcutsForTesting(false);
    // Two-part splits as the suggester asks for them, on searchers of their
    // own: after false the state may differ, by contract.
    AffixRules twoFast(fast.rules(), &fast.table());
    AffixRules twoFull(full.rules(), &full.table());
    twoFull.setShortcutsForTesting(false);
    for (int w = 0; w < 40; ++w) {
      // Chains of roots with affix-like and random bytes around them, and
      // plain random strings that begin no word.
      std::string word;
      if (r.next(4) == 0) word = r.text(1, 24, "abcdefg");
      if (r.next(3) == 0) word += r.text(1, 3, "abcd");
      for (unsigned n = 1 + r.next(5); n > 0; --n) word += roots[r.next(roots.size())];
      if (r.next(2) == 0) word += r.text(1, 3, "abcd");
      const char* w8 = word.c_str();
      const int n = static_cast<int>(word.size());
      SCOPED_TRACE(affix + words + word);
      // The same sequence of calls on both, so that state left by one call
      // meets the next one alike.
      auto both = [&](auto call) {
        std::string a = AffixFixture::wordOf(call(fast.rules()));
        std::string b = AffixFixture::wordOf(call(full.rules()));
        EXPECT_EQ(a, b);
        EXPECT_EQ(lastMatchOf(fast.rules()), lastMatchOf(full.rules()));
      };
      both([&](AffixRules& x) { return x.stripPrefixes(w8, n, 1); });
      both([&](AffixRules& x) { return x.stripPrefixes(w8, n, 0); });
      both([&](AffixRules& x) { return x.stripSuffixes(w8, n, 0, nullptr); });
      both([&](AffixRules& x) { return x.stripAffixes(w8, n); });
      for (int maxWords : {100, 2, 0}) {
        both([&](AffixRules& x) {
          return x.analyseCompound(w8, n, x.getCompoundFlag(), 0, 0, maxWords);
        });
      }
      // The veto, also after a prefix search that recorded a prefix.
      if (r.next(2) == 0) {
        both([&](AffixRules& x) {
          const PrefixRule* rule = x.firstPrefixRule(static_cast<unsigned char>("fgd"[w % 3]));
          std::string prefixed = (rule ? std::string(rule->append) : std::string()) + roots[w % roots.size()];
          return x.stripPrefixes(prefixed.c_str(), static_cast<int>(prefixed.size()), 1);
        });
      }
      EXPECT_EQ(fast.rules().replacementYieldsWord(w8, n),
                full.rules().replacementYieldsWord(w8, n));
      EXPECT_EQ(lastMatchOf(fast.rules()), lastMatchOf(full.rules()));
      twoFast.recordFailedPrefixSearch();
      twoFull.recordFailedPrefixSearch();
      const bool split = twoFast.splitsInTwo(w8, n, twoFast.getCompoundFlag());
      EXPECT_EQ(split, twoFull.analyseCompound(w8, n, twoFull.getCompoundFlag(), 0, 0, 0) !=
                           nullptr);
      if (split) {
        EXPECT_EQ(lastMatchOf(twoFast), lastMatchOf(twoFull));
      }
      // A word learned at run time is seen by the filter at once.
      if (w == 20) {
        std::string added = word.substr(0, 1 + r.next(n));
        fast.table().addWord(added.c_str(), static_cast<int>(added.size()), "YS", 2);
        full.table().addWord(added.c_str(), static_cast<int>(added.size()), "YS", 2);
        EXPECT_NE(fast.table().lookup(added.c_str()), nullptr);
      }
    }
  }
}

// Long words: REP strings found past the first 64 bytes, and words too long
// for the one-pass scan of the rows, against the rows searched one by one.
TEST(ShortcutsTest, ReplacementVetoOnLongWords) {
  const std::string head(70, 'a');
  const std::string words = head + "c" + std::string(10, 'e') + "\n" + head + "dd\n" +
                            std::string(140, 'b') + "c\n";
  const std::string affix = "REP 3\nREP ab c\nREP b d\nREP bb b\n";
  AffixFixture fast(affix, words);
  AffixFixture full(affix, words);
  full.table().setFilterForTesting(false);
  full.rules().setShortcutsForTesting(false);
  const struct {
    std::string word;
    int yields;
  } cases[] = {
      {head + "ab" + std::string(10, 'e'), 1},  // ab -> c at byte 70
      {head + "bd", 1},                         // b -> d at byte 70
      {head + "bc", 0},
      {std::string(141, 'b') + "c", 1},         // bb -> b, 142 bytes
      {std::string(141, 'b') + "e", 0},
  };
  for (const auto& c : cases) {
    const int n = static_cast<int>(c.word.size());
    SCOPED_TRACE(c.word);
    EXPECT_EQ(fast.rules().replacementYieldsWord(c.word.c_str(), n), c.yields);
    EXPECT_EQ(full.rules().replacementYieldsWord(c.word.c_str(), n), c.yields);
    EXPECT_EQ(lastMatchOf(fast.rules()), lastMatchOf(full.rules()));
  }
  TestRandom r(5);
  for (int w = 0; w < 300; ++w) {
    const std::string word = r.text(60, 140, "abcde");
    const int n = static_cast<int>(word.size());
    SCOPED_TRACE(word);
    EXPECT_EQ(fast.rules().replacementYieldsWord(word.c_str(), n),
              full.rules().replacementYieldsWord(word.c_str(), n));
    EXPECT_EQ(lastMatchOf(fast.rules()), lastMatchOf(full.rules()));
  }
}

TEST(ShortcutsTest, LearnedWordsReachRememberedFirstParts) {
  // "keret" begins a word but is none, so the first part "prekeret" is
  // searched (and remembered) in vain; once "keret" is learned, the same
  // split is found.
  AffixFixture fixture("COMPOUNDMIN 2\nCOMPOUNDFLAG Y\nPFX P Y 1\nPFX P 0 pre .\n",
                       "ablak/Y\nkeretek/Y\n");
  EXPECT_EQ(fixture.compound("prekeretablak"), "-");
  ASSERT_EQ(fixture.table().addWord("keret", 5, "YP", 2), 1);
  EXPECT_EQ(fixture.compound("prekeretablak"), "ablak");
}

}  // namespace
}  // namespace lexorn
