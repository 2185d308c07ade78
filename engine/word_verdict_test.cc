/*
 * Runs explainWord on a small in-memory dictionary and compares each verdict, flattened to one
 * line of text, with the expected one. The same words go through checkWord, so the explanation and
 * the checker cannot drift apart unnoticed. A second test covers the parts switch and the length
 * limit.
 */
#include "engine/word_verdict.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/test_checker.h"

namespace lexorn {
namespace {

const char kAff[] =
    "SET ISO8859-2\n"
    "FORBIDDENWORD !\n"
    "COMPOUNDFLAG Y\n"
    "COMPOUNDMIN 2\n"
    "SFX A Y 1\n"
    "SFX A 0 k .\n"
    "PFX B Y 1\n"
    "PFX B 0 leg .\n";
// "almak" is forbidden although "alma" with suffix A would yield it, so the table must win over
// affix analysis.
const char kDic[] =
    "7\n"
    "alma/AY\n"
    "fa/Y\n"
    "nagy/BY\n"
    "Budapest\n"
    "stb.\n"
    "almak/!\n"
    "kert/Y\n";

std::unique_ptr<SpellChecker> makeChecker() { return makeTestChecker(kAff, kDic); }

// Empty fields are left out, so a bare "rejected" also proves that form, root and parts stayed
// empty.
std::string describe(const WordVerdict& v) {
  std::string text = verdictKindName(v.kind);
  if (!v.form.empty()) text += " " + v.form;
  if (!v.root.empty()) text += " <" + v.root + ">";
  for (const std::string& part : v.parts) text += " |" + part;
  return text;
}

// Every verdict agrees with checkWord, and names the path that accepted.
TEST(WordVerdictTest, ClassifiesAsTheCheckerAccepts) {
  // In "nagyalmak" the forbidden "almak" still serves as a part: its own entry lacks flag Y, but
  // affix stripping reaches "alma", which has it.
  auto checker = makeChecker();
  struct Case {
    const char* word;
    const char* expected;
  } cases[] = {
      {"alma", "table entry alma <alma>"},
      {"Alma", "table entry alma <alma>"},    // the lower-case form first
      {"Budapest", "table entry Budapest <Budapest>"},
      {"stb", "rejected"},
      {"stb.", "table entry stb. <stb.>"},
      {"almak", "rejected"},                  // forbidden: no affix analysis either
      {"legnagy", "affixed legnagy <nagy>"},
      {"almafa", "compound almafa <fa> |alma |fa"},
      {"kertalmafa", "compound kertalmafa <fa> |kert |alma |fa"},
      {"nagyalmak", "compound nagyalmak <alma> |nagy |almak"},
      {"körte", "rejected"},
      {"...", "nothing to check"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    WordVerdict verdict = explainWord(*checker, c.word, true);
    EXPECT_EQ(describe(verdict), c.expected);
    // Nothing to check counts as accepted, because checkWord returns 1 for "..." too.
    bool accepted = verdict.kind != WordVerdict::Kind::kRejected;
    EXPECT_EQ(checker->checkWord(c.word), accepted ? 1 : 0);
  }
}

TEST(WordVerdictTest, PartsOnlyWhenAsked) {
  auto checker = makeChecker();
  WordVerdict verdict = explainWord(*checker, "almafa", false);
  EXPECT_EQ(verdict.kind, WordVerdict::Kind::kCompound);
  EXPECT_TRUE(verdict.parts.empty());
  // Exactly kMaxWordLength characters is the shortest length refused.
  std::string tooLong(SpellChecker::kMaxWordLength, 'a');
  EXPECT_EQ(explainWord(*checker, tooLong.c_str(), true).kind, WordVerdict::Kind::kRejected);
}

}  // namespace
}  // namespace lexorn
