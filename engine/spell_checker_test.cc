#include "engine/spell_checker.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/test_checker.h"

namespace lexorn {
namespace {

// Builds a checker from a fixture affix file and word list.
class CheckerFixture {
 public:
  CheckerFixture(const std::string& aff, const std::string& dic)
      : checker_(makeTestChecker(aff, dic)) {}
  SpellChecker& operator*() { return *checker_; }
  SpellChecker* operator->() { return checker_.get(); }

 private:
  std::unique_ptr<SpellChecker> checker_;
};

const char kAff[] =
    "SET ISO8859-2\n"
    "TRY mb\n"
    "FORBIDDENWORD !\n"
    "COMPOUNDFLAG Y\n"
    "COMPOUNDMIN 2\n"
    "SFX A Y 1\n"
    "SFX A 0 k .\n";
const char kDic[] =
    "6\n"
    "alma/AY\n"
    "fa/Y\n"
    "Budapest\n"
    "stb.\n"
    "almak/!\n"
    "NATO\n";

TEST(SpellCheckerTest, CaseFormsAndAbbreviations) {
  CheckerFixture checker(kAff, kDic);
  EXPECT_EQ(checker->encodingName(), "ISO8859-2");
  struct Case {
    const char* word;
    int accepted;
  } cases[] = {
      {"alma", 1},       {"Alma", 1},      {"ALMA", 1},      {"aLMA", 0},
      {"Budapest", 1},   {"budapest", 0},  {"BUDAPEST", 0},  // never via an initial capital
      {"NATO", 1},       {"Nato", 0},
      {"alma.", 1},      {"alma...", 1},   {"stb.", 1},      {"stb", 0},
      {"Stb.", 0},       // the dot form is tried in the written case only
      {"  alma", 1},     {"", 1},          {"   ", 1},        {"...", 1},
      {"almafa", 1},     // a compound
      {"almak", 0},      // forbidden, although the suffix rule derives it
      {"fak", 0},        // fa does not carry the suffix flag
  };
  for (const Case& c : cases) EXPECT_EQ(checker->checkWord(c.word), c.accepted) << c.word;
}

TEST(SpellCheckerTest, WordLengthLimit) {
  std::string longWord(99, 'a');
  CheckerFixture checker(kAff, "1\n" + longWord + "\n");
  EXPECT_EQ(checker->checkWord(longWord.c_str()), 1);
  std::string tooLong(100, 'a');
  EXPECT_EQ(checker->checkWord(tooLong.c_str()), 0);
  SuggestionList list;
  EXPECT_EQ(checker->suggest(tooLong.c_str(), list), 0);
  EXPECT_TRUE(list.empty());
}

TEST(SpellCheckerTest, LearningDirective) {
  CheckerFixture checker(kAff, kDic);
  EXPECT_EQ(checker->checkWord("QoX"), 1);
  EXPECT_EQ(checker->checkWord("szilva"), 1);   // becomes the new word
  EXPECT_EQ(checker->checkWord("xyz"), 0);      // the model must be known
  EXPECT_EQ(checker->checkWord("almak"), 0);    // forbidden: not a model
  EXPECT_EQ(checker->checkWord("almafa"), 1);   // model: the compound's last part
  EXPECT_EQ(checker->checkWord("szilva"), 1);
  EXPECT_EQ(checker->checkWord("Szilva"), 1);
  EXPECT_EQ(checker->checkWord("szilvak"), 0);  // fa's flags carry no suffix

  EXPECT_EQ(checker->checkWord("QoX"), 1);
  EXPECT_EQ(checker->checkWord("QoX"), 1);      // an ordinary new word now
  EXPECT_EQ(checker->checkWord("almak"), 0);
  EXPECT_EQ(checker->checkWord("alma"), 1);     // QoX learned with alma's flags
  EXPECT_EQ(checker->checkWord("QoXk"), 1);

  // A directive whose new word is known already adds nothing, and the model
  // word that completes it is still correct.
  EXPECT_EQ(checker->checkWord("QoX"), 1);
  EXPECT_EQ(checker->checkWord("alma"), 1);
  EXPECT_EQ(checker->checkWord("fa"), 1);
}

TEST(SpellCheckerTest, SuggestionsComeBackInTheWordsCase) {
  CheckerFixture checker("SET ISO8859-2\nTRY mb\n", "3\nalma\nalba\nBudapest\n");
  struct Case {
    const char* word;
    std::vector<std::string> expected;
  } cases[] = {
      {"alta", {"alma", "alba"}},
      {"Alta", {"Alma", "Alba"}},
      {"ALTA", {"ALMA", "ALBA"}},
      {"aLTA", {"alma", "alba"}},    // mixed: as written, then lower case
      {"Budapets", {"Budapest"}},    // initial capital: found only as written
      {"BUDAPETS", {"BUDAPEST"}},    // capitals: lower case, then initial capital
      {" alta..", {"alma", "alba"}},  // cleaned first
      {"...", {}},
  };
  for (const Case& c : cases) {
    SuggestionList list;
    int count = checker->suggest(c.word, list);
    EXPECT_EQ(count, static_cast<int>(c.expected.size())) << c.word;
    EXPECT_EQ(list, c.expected) << c.word;
  }
}

// A word with a form that the table lists as it stands (a name, an
// abbreviation) is accepted without the searches of the forms tried
// before it. On random dictionaries (listed words in every case class and
// with a full stop, some forbidden, some with affix and compound flags)
// the checker gives the same answers with that shortcut as without it,
// across every word of a small alphabet with and without full stops, with
// learning directives among them so that the model lookups are covered.
TEST(SpellCheckerTest, ListedFormsAgreeWithTheShortcutOff) {
  const std::string aff =
      "SET ISO8859-2\n"
      "FORBIDDENWORD !\n"
      "COMPOUNDFLAG Y\n"
      "COMPOUNDMIN 1\n"
      "SFX A Y 2\n"
      "SFX A 0 k .\n"
      "SFX A b ak b\n"
      "PFX P Y 1\n"
      "PFX P 0 ba .\n";
  const char letters[] = "abkABK";
  std::vector<std::string> words;
  for (int length = 1; length <= 4; ++length) {
    std::vector<size_t> digits(length, 0);
    for (;;) {
      std::string word;
      for (size_t d : digits) word += letters[d];
      words.push_back(word);
      if (length <= 3) {
        words.push_back(word + ".");
        words.push_back(word + "..");
      }
      int i = length - 1;
      while (i >= 0 && ++digits[i] == sizeof letters - 1) digits[i--] = 0;
      if (i < 0) break;
    }
  }
  std::mt19937 random(11);
  const char* flagSets[] = {"", "/A", "/Y", "/AY", "/P", "/!", "/APY", "/!A"};
  for (int round = 0; round < 12; ++round) {
    std::string dic = "16\n";
    for (int i = 0; i < 16; ++i) {
      dic += words[random() % words.size()];
      dic += flagSets[random() % (sizeof flagSets / sizeof flagSets[0])];
      dic += '\n';
    }
    CheckerFixture fast(aff, dic);
    CheckerFixture plain(aff, dic);
    plain->setShortcutsForTesting(false);
    for (size_t i = 0; i < words.size(); ++i) {
      std::vector<std::string> sequence = {words[i]};
      if (i % 97 == 0) sequence = {"QoX", words[random() % words.size()], words[i]};
      for (const std::string& word : sequence) {
        ASSERT_EQ(fast->checkWord(word.c_str()), plain->checkWord(word.c_str()))
            << "round " << round << ", " << word << ", dictionary:\n" << dic;
      }
    }
  }
}

}  // namespace
}  // namespace lexorn
