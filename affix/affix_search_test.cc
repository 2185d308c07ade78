#include <string>

#include "affix/affix_rules.h"
#include "affix/test_fixture.h"
#include "gtest/gtest.h"

namespace lexorn {
namespace {

TEST(AffixSearchTest, WorkedExample) {
  AffixFixture fixture("SFX A N 1\nSFX A 0 k .\n", "alma/A\n");
  ASSERT_EQ(fixture.messages, "");
  AffixRules& rules = fixture.rules();
  const WordEntry* entry = rules.stripAffixes("almak", 5);
  ASSERT_NE(entry, nullptr);
  EXPECT_STREQ(entry->word, "alma");
  EXPECT_EQ(rules.lastSuffixFlag(), 'A');
  EXPECT_STREQ(rules.lastSuffixReversedAppend(), "k");
  EXPECT_EQ(rules.lastPrefixAppend(), nullptr);
}

TEST(AffixSearchTest, Derivations) {
  AffixFixture fixture(
      "PFX P Y 1\nPFX P re un .\n"
      "PFX Q N 1\nPFX Q 0 pre .\n"
      "SFX R N 1\nSFX R 0 a .\n"
      "SFX S Y 1\nSFX S 0 s [^x]\n"
      "SFX T N 1\nSFX T 0 t abc\n"
      "SFX U N 1\nSFX U 0 k abcdefghij\n"
      "SFX V N 1\nSFX V x ab .\n",
      "redo/P\nha/S\nbox/S\nbc/T\nabc/T\nfa\nabcdefghij/U\nxbcdefghij/U\nx/V\nyx/V\n"
      "xa/Q\nprex/R\n");
  ASSERT_EQ(fixture.messages, "");
  const struct {
    const char* word;
    const char* root;
  } cases[] = {
      {"undo", "redo"},         // the strip string goes where the affix was
      {"has", "ha"},            //
      {"boxs", "-"},            // condition [^x] refuses the stem's last byte
      {"abct", "abc"},          // three condition positions
      {"bct", "-"},             // stem shorter than its condition
      {"fas", "-"},             // an entry without flags takes no affix
      {"abcdefghijk", "abcdefghij"},
      {"xbcdefghijk", "-"},     // the first of ten positions is still tested
      {"yab", "yx"},            // strip x, append ab
      {"ab", "-"},              // a word no longer than the append string
      {"prexa", "xa"},          // prefix rules are tried before suffix rules
      {"", "-"},
      {"unredo", "-"},          // one prefix only
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fixture.strip(c.word), c.root) << c.word;
  }
}

TEST(AffixSearchTest, SuffixRulesSharingAnEndingEachTestTheirOwnStem) {
  // Rules of one list with the same append string are tried one after the
  // other on the same word; each must be judged on its own strip string,
  // condition and flag, whatever the rule before it looked up.
  AffixFixture fixture(
      "SFX W N 1\nSFX W 0 ok .\n"
      "SFX X N 1\nSFX X e ok .\n"      // read later, so tried first: stem ends in e
      "SFX Q N 1\nSFX Q 0 ek l\n"
      "SFX R N 1\nSFX R 0 ek .\n"      // same stem as Q, other flag
      "SFX C N 1\nSFX C ag in [lr]ag\n",  // condition spans word and strip
      "tan/W\ntane/W\nhal/Q\nkalag/C\nkakag/C\n");
  ASSERT_EQ(fixture.messages, "");
  const struct {
    const char* word;
    const char* root;
  } cases[] = {
      {"tanok", "tan"},    // X's stem "tane" lacks X; W looks up "tan", not "tane"
      {"halek", "hal"},    // R finds hal without its flag; Q still takes it
      {"kalin", "kalag"},  // l from the word, a and g from the strip
      {"kakin", "-"},      // k fails the first position
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fixture.strip(c.word), c.root) << c.word;
  }
  EXPECT_EQ(fixture.strip("halek"), "hal");
  EXPECT_EQ(fixture.rules().lastSuffixFlag(), 'Q');
}

TEST(AffixSearchTest, StemsThatDoNotFitTheStemBufferAreNotDerived) {
  std::string a102(102, 'a');
  AffixFixture fixture("SFX A N 1\nSFX A 0 k .\nPFX R N 1\nPFX R xx y .\n",
                       a102 + "/A\nxx" + a102 + "/R\n" + a102 + "a/A\n");
  EXPECT_EQ(fixture.strip(a102 + "k"), a102);      // stem of 102 bytes
  EXPECT_EQ(fixture.strip(a102 + "ak"), "-");      // word of 104 bytes
  EXPECT_EQ(fixture.strip("y" + a102), "-");       // stem of 104 bytes
  EXPECT_EQ(fixture.strip(std::string(500, 'k')), "-");
  EXPECT_EQ(fixture.strip("y" + std::string(500, 'y')), "-");
}

TEST(AffixSearchTest, CrossProducts) {
  const struct {
    const char* prefixMark;
    const char* suffixMark;
    const char* words;
    const char* root;
  } cases[] = {
      {"Y", "Y", "bar/PS\n", "bar"},
      {"N", "Y", "bar/PS\n", "-"},
      {"Y", "N", "bar/PS\n", "-"},
      {"y", "Y", "bar/PS\n", "-"},
      {"Y", "Y", "bar/P\n", "-"},
      {"Y", "Y", "bar/S\n", "-"},
      // The prefix's own lookup finds a stem without its flag and goes on to
      // the cross product.
      {"Y", "Y", "bars/X\nbar/PS\n", "bar"},
  };
  for (const auto& c : cases) {
    std::string text = std::string("PFX P ") + c.prefixMark + " 1\nPFX P 0 pre .\nSFX S " +
                       c.suffixMark + " 1\nSFX S 0 s .\n";
    AffixFixture fixture(text, c.words);
    SCOPED_TRACE(text + c.words);
    EXPECT_EQ(fixture.strip("prebars"), c.root);
    if (std::string(c.root) != "-") {
      // Both halves of the derivation are recorded.
      EXPECT_STREQ(fixture.rules().lastPrefixAppend(), "pre");
      EXPECT_EQ(fixture.rules().lastSuffixFlag(), 'S');
    }
  }
}

TEST(AffixSearchTest, OnlyEmptyPrefixesObeyCrossAllowed) {
  AffixFixture fixture(
      "PFX Z Y 1\nPFX Z 0 0 .\nPFX P Y 1\nPFX P 0 pre .\nSFX S Y 1\nSFX S 0 s .\n",
      "bar/ZPS\n");
  AffixRules& rules = fixture.rules();
  EXPECT_EQ(AffixFixture::wordOf(rules.stripPrefixes("bars", 4, 1)), "bar");
  EXPECT_EQ(rules.lastPrefixAppend(), nullptr);  // list 0 records nothing
  EXPECT_EQ(AffixFixture::wordOf(rules.stripPrefixes("bars", 4, 0)), "-");
  EXPECT_EQ(AffixFixture::wordOf(rules.stripPrefixes("prebars", 7, 0)), "bar");
  EXPECT_STREQ(rules.lastPrefixAppend(), "pre");
}

TEST(AffixSearchTest, LastMatchState) {
  AffixFixture fixture(
      "SFX A Y 1\nSFX A 0 k .\nSFX B Y 1\nSFX B 0 k .\nPFX P N 1\nPFX P 0 meg .\n",
      "alma/AB\nad/P\n");
  AffixRules& rules = fixture.rules();

  // Two rules with the same append string both derive the word: the one
  // read later is tried first and recorded.
  EXPECT_EQ(fixture.strip("almak"), "alma");
  EXPECT_EQ(rules.lastSuffixFlag(), 'B');
  EXPECT_EQ(rules.lastPrefixAppend(), nullptr);

  // A prefix alone leaves the suffix state as it was.
  EXPECT_EQ(fixture.strip("megad"), "ad");
  EXPECT_STREQ(rules.lastPrefixAppend(), "meg");
  EXPECT_EQ(rules.lastSuffixFlag(), 'B');
  EXPECT_STREQ(rules.lastSuffixReversedAppend(), "k");

  // A failed search clears only the prefix state.
  EXPECT_EQ(fixture.strip("megxk"), "-");
  EXPECT_EQ(rules.lastPrefixAppend(), nullptr);
  EXPECT_EQ(rules.lastSuffixFlag(), 'B');
}

TEST(AffixSearchTest, LinksReachLaterRulesOnlyAfterASuccessfulLoad) {
  // Keys k and ka (append k and ak) share list k; the word needs the second.
  const char* rules = "SFX A Y 1\nSFX A 0 k .\nSFX B Y 1\nSFX B 0 ak .\n";
  AffixFixture linked(rules, "alm/B\n");
  EXPECT_EQ(linked.strip("almak"), "alm");

  // After a failed load each keyed list yields its first rule only.
  AffixFixture unlinked(std::string(rules) + "TRY\n", "alm/B\nalma/A\n");
  EXPECT_EQ(unlinked.strip("almak"), "alma");
  AffixFixture unlinkedMiss(std::string(rules) + "TRY\n", "alm/B\n");
  EXPECT_EQ(unlinkedMiss.strip("almak"), "-");
}

TEST(AffixSearchTest, NoWordTableFindsNothing) {
  testing::internal::CaptureStderr();
  AffixRules rules(std::string_view("SFX A N 1\nSFX A 0 k .\n"), nullptr, "test.aff");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(rules.findWord("alma"), nullptr);
  EXPECT_EQ(rules.stripAffixes("almak", 5), nullptr);
}

}  // namespace
}  // namespace lexorn
