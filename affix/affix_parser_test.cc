/*
 * Feeds small affix texts to the loader and checks two results: the exact bytes written to stderr
 * and the state left in the rules object. Most tests build an AffixFixture from a text, read its
 * captured messages, then query its rules through the public getters. Two helpers flatten that
 * state into text, one for the settings and one for the rule lists, so that whole loads can be
 * compared at once. Failing inputs matter as much as good ones, because a load that stops keeps
 * what it had read before the error.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "affix/affix_rules.h"
#include "affix/test_fixture.h"
#include "gtest/gtest.h"

namespace lexorn {
namespace {

// Follows the parser's own message whenever a load fails, so an expected text is the specific
// error first and this line last. A load that succeeds prints neither.
constexpr char kFailure[] = "Failure loading aff file test.aff\n";

// Keeps an unset string apart from a stored one. The parser never stores an empty field, so a dash
// can only be confused with a file that really sets "-".
std::string orDash(const std::optional<std::string>& text) { return text ? *text : "-"; }
// Zero is the parser's own mark for a flag not yet set, hence the dash. Other values are shown as
// the single byte that was stored: "COMPOUNDFLAG YZ" gives "Y".
std::string flagText(unsigned char flag) {
  return flag == 0 ? "-" : std::string(1, static_cast<char>(flag));
}

// Every stored setting as text, keyed by a short name.
std::map<std::string, std::string> settingsOf(AffixRules& rules) {
  std::map<std::string, std::string> s;
  s["TRY"] = orDash(rules.getTry());
  // Needs no dash for the unset case: without a SET line the getter answers with the default,
  // which the cases expect to be ISO8859-1.
  s["SET"] = rules.getEncoding();
  s["FLAG"] = flagText(rules.getCompoundFlag());
  s["FIRST"] = flagText(rules.compoundFirstFlag());
  s["LAST"] = flagText(rules.compoundLastFlag());
  // Number and flags share one entry because one line sets both. "COMPOUNDWORD 4" alone would show
  // as "4/-", and "COMPOUNDWORD 2 y" as "2/y".
  s["WORD"] = std::to_string(rules.compoundWordMax()) + "/" + orDash(rules.compoundWordFlags());
  s["FORBID"] = flagText(rules.getForbiddenFlag());
  s["MIN"] = std::to_string(rules.compoundMin());
  s["SYL"] = std::to_string(rules.syllableMax()) + "/" + orDash(rules.syllableVowels());
  s["NUM"] = orDash(rules.syllableNumFlags());
  // Null until a complete pair of equal length has been stored, so a rejected ACCENT line shows as
  // a dash and not as half a pair.
  const AccentPair* accent = rules.getAccentPair();
  s["ACCENT"] = accent ? accent->accented + "/" + accent->plain : "-";
  std::string rep = std::to_string(rules.getReplacementCount());
  const ReplacementPair* rows = rules.getReplacements();
  // The count is not always a number of rows: "REP -2" leaves -2 stored with no table behind it.
  // The null test and the signed comparison both end the loop at once there, and the entry reads
  // "-2". After a broken table the parser has lowered the count to the rows it kept, so indexing
  // up to the count stays within them.
  for (int k = 0; rows != nullptr && k < rules.getReplacementCount(); ++k) {
    rep += " " + rows[k].from + ">" + rows[k].to;
  }
  s["REP"] = rep;
  s["RULES"] = std::to_string(rules.ruleCount());
  return s;
}

struct ParserCase {
  const char* name;
  std::string text;
  // A std::string and not a C string, because one expected message holds a NUL byte: a header with
  // the keyword alone prints flag 0 through %c. Comparison by length sees that byte and the text
  // behind it.
  std::string messages;
  std::map<std::string, std::string> settings;  // only these are checked
};

// Several cases depend on which loop reads a line. After "REP 2" and its two rows, a third REP row
// returns to the main loop, is taken for a new header and fails as a duplicate. After "SFX A Y 0"
// no row is consumed, so "SFX A 0 k ." is itself read as a header; its fourth field "k" gives no
// positive count, no rule is added, and the following TRY line is still read.
TEST(AffixParserTest, LinesInMessagesAndSettingsOut) {
  // A std::string, so that joining it to a literal with + compiles; two character arrays could not
  // be added.
  const std::string F = kFailure;
  const ParserCase cases[] = {
      {"comments and blank lines only",
       "# comment\n\n#SET x\n",
       "",
       {{"TRY", "-"}, {"SET", "ISO8859-1"}, {"FLAG", "-"}, {"FIRST", "-"}, {"LAST", "-"},
        {"WORD", "0/-"}, {"FORBID", "-"}, {"MIN", "3"}, {"SYL", "0/-"}, {"NUM", "-"},
        {"ACCENT", "-"}, {"REP", "0"}, {"RULES", "0"}}},
      {"every keyword, blank runs between fields, CR LF endings",
       "SET   ISO8859-2\r\nTRY abc extra\r\nCOMPOUNDFLAG YZ\nCOMPOUNDFIRST F\n"
       "COMPOUNDLAST L\nCOMPOUNDWORD 2 y\nFORBIDDENWORD !\nCOMPOUNDMIN 2\n"
       "COMPOUNDSYLLABLE 6 aeiou\nSYLLABLENUM klmc\nACCENT \xE1\xE9 ae\n",
       "",
       {{"TRY", "abc"}, {"SET", "ISO8859-2"}, {"FLAG", "Y"}, {"FIRST", "F"}, {"LAST", "L"},
        {"WORD", "2/y"}, {"FORBID", "!"}, {"MIN", "2"}, {"SYL", "6/aeiou"},
        {"NUM", "klmc"}, {"ACCENT", "\xE1\xE9/ae"}}},
      {"keyword followed directly by letters still counts", "SETTING x\n", "",
       {{"SET", "x"}}},
      {"leading blank, lower case and tab separators are not keyword lines",
       " TRY abc\ntry abc\nset x\n", "", {{"TRY", "-"}, {"SET", "ISO8859-1"}}},
      {"tab is no separator", "TRY\tabc\n", "error: missing TRY information\n" + F,
       {{"TRY", "-"}}},
      {"missing TRY", "TRY\n", "error: missing TRY information\n" + F, {}},
      {"duplicate TRY stops the load", "TRY a\nTRY b\nSET x\n",
       "error: duplicate TRY strings\n" + F, {{"TRY", "a"}, {"SET", "ISO8859-1"}}},
      {"missing SET", "SET  \n", "error: missing SET information\n" + F, {}},
      {"duplicate SET", "SET a\nSET b\n", "error: duplicate SET strings\n" + F,
       {{"SET", "a"}}},
      {"missing compound flag", "COMPOUNDFLAG\n",
       "error: missing compound flag information\n" + F, {}},
      {"duplicate compound flag", "COMPOUNDFLAG Y\nCOMPOUNDFLAG Z\n",
       "error: duplicate compound flags used\n" + F, {{"FLAG", "Y"}}},
      {"missing compound first", "COMPOUNDFIRST\n",
       "error: missing compound first flag information\n" + F, {}},
      {"duplicate compound first", "COMPOUNDFIRST A\nCOMPOUNDFIRST B\n",
       "error: duplicate compound first flags used\n" + F, {{"FIRST", "A"}}},
      {"missing compound last", "COMPOUNDLAST\n",
       "error: missing compound last flag information\n" + F, {}},
      {"duplicate compound last", "COMPOUNDLAST A\nCOMPOUNDLAST B\n",
       "error: duplicate compound last flags used\n" + F, {{"LAST", "A"}}},
      {"missing forbidden flag", "FORBIDDENWORD\n",
       "error: missing forbidden flag information\n" + F, {}},
      {"duplicate forbidden flag", "FORBIDDENWORD A\nFORBIDDENWORD B\n",
       "error: duplicate forbidden word flags used\n" + F, {{"FORBID", "A"}}},
      {"COMPOUNDWORD without flags does not block a second line",
       "COMPOUNDWORD 4\nCOMPOUNDWORD 2 y\n", "", {{"WORD", "2/y"}}},
      {"two COMPOUNDWORD lines with flags", "COMPOUNDWORD 2 y\nCOMPOUNDWORD 3 z\n",
       "error: duplicate compoundword flags used\n" + F, {{"WORD", "2/y"}}},
      {"missing COMPOUNDWORD number", "COMPOUNDWORD\n",
       "error: missing compound word information\n" + F, {{"WORD", "0/-"}}},
      {"COMPOUNDMIN 0 gives 3", "COMPOUNDMIN 0\n", "", {{"MIN", "3"}}},
      {"COMPOUNDMIN 51 gives 3", "COMPOUNDMIN 51\n", "", {{"MIN", "3"}}},
      {"negative COMPOUNDMIN gives 3", "COMPOUNDMIN -4\n", "", {{"MIN", "3"}}},
      {"COMPOUNDMIN without digits gives 3", "COMPOUNDMIN x\n", "", {{"MIN", "3"}}},
      {"COMPOUNDMIN 1 and 50 stay, the later line wins", "COMPOUNDMIN 1\nCOMPOUNDMIN 50\n", "",
       {{"MIN", "50"}}},
      {"missing COMPOUNDMIN", "COMPOUNDMIN\n", "error: missing compound min information\n" + F,
       {{"MIN", "3"}}},
      {"COMPOUNDSYLLABLE number alone", "COMPOUNDSYLLABLE 6\n", "",
       {{"SYL", "6/aeiouAEIOU"}}},
      {"a later COMPOUNDSYLLABLE replaces both values",
       "COMPOUNDSYLLABLE 6 aeio\nCOMPOUNDSYLLABLE 7\n", "", {{"SYL", "7/aeiouAEIOU"}}},
      {"missing COMPOUNDSYLLABLE", "COMPOUNDSYLLABLE\n",
       "error: missing compoundsyllable information\n" + F, {{"SYL", "0/-"}}},
      {"SYLLABLENUM, the later line wins", "SYLLABLENUM ab\nSYLLABLENUM klmc\n", "",
       {{"NUM", "klmc"}}},
      {"missing SYLLABLENUM", "SYLLABLENUM\n", "error: missing cpdsyllablenum information\n" + F,
       {}},
      // A failed ACCENT line leaves no pair for the suggester.
      {"ACCENT strings of 9 and 8 letters", "ACCENT abcdefghi abcdefgh\n",
       "error: the length of two accent strings not equal\n" + F, {{"ACCENT", "-"}}},
      {"ACCENT with one string", "ACCENT abc\n", "error: missing accent information\n" + F,
       {{"ACCENT", "-"}}},
      {"ACCENT without strings", "ACCENT\n", "error: missing accent information\n" + F,
       {{"ACCENT", "-"}}},
      {"duplicate ACCENT", "ACCENT a b\nACCENT c d\n", "error: duplicate accent strings used\n" + F,
       {{"ACCENT", "a/b"}}},
      {"REP table in file order; a row keyword may go on with letters",
       "REP 2\nREP a b\nREPLACE cs ts extra\nTRY x\n", "",
       {{"REP", "2 a>b cs>ts"}, {"TRY", "x"}}},
      {"REP count 0", "REP 0\n", "incorrect number of entries in replacement table\n" + F,
       {{"REP", "0"}}},
      {"negative REP count stays stored", "REP -2\n",
       "incorrect number of entries in replacement table\n" + F, {{"REP", "-2"}}},
      {"missing REP count", "REP\n", "error: missing replacement table information\n" + F,
       {{"REP", "0"}}},
      {"a non-REP line inside the table; only full rows are kept",
       "REP 2\nREP a b\nSET x\n", "error: replacement table is corrupt\n" + F,
       {{"REP", "1 a>b"}, {"SET", "ISO8859-1"}}},
      {"REP row with one string", "REP 1\nREP a\n", "error: replacement table is corrupt\n" + F,
       {{"REP", "0"}}},
      {"REP rows past the end of the data", "REP 3\nREP a b\n",
       "error: replacement table is corrupt\n" + F, {{"REP", "1 a>b"}}},
      {"a third row after a two-row table is a new table", "REP 2\nREP a b\nREP c d\nREP e f\n",
       "error: duplicate REP tables used\n" + F, {{"REP", "2 a>b c>d"}}},
      {"affix block", "SFX A Y 2\nSFX A 0 k .\nSFX A a \xE1k a\nPFX B N 1\nPFX B 0 meg .\n", "",
       {{"RULES", "3"}}},
      {"block header with three fields", "PFX A Y\n",
       "error: affix A header has insufficient data in line PFX A Y\n" + F, {{"RULES", "0"}}},
      {"block header with the keyword alone",
       "SFX\n",
       std::string("error: affix ") + '\0' + " header has insufficient data in line SFX\n" + F,
       {}},
      {"row with another flag", "SFX A Y 1\nSFX B 0 k .\n",
       "error: affix A is corrupt near line SFX B 0 k .\nerror: possible incorrect count\n" + F,
       {{"RULES", "0"}}},
      {"row with four fields", "SFX A Y 1\nSFX A 0 k\n",
       "error: affix A is corrupt near line SFX A 0 k\n" + F, {{"RULES", "0"}}},
      {"blank row", "SFX A Y 1\n\n", "error: affix A is corrupt near line \n" + F, {}},
      {"rows past the end of the data", "SFX A Y 2\nSFX A 0 k .\n",
       "error: affix A is corrupt near line \n" + F, {{"RULES", "0"}}},
      {"count 0 adds nothing and the load goes on", "SFX A Y 0\nSFX A 0 k .\nTRY x\n", "",
       {{"RULES", "0"}, {"TRY", "x"}}},
      {"a completed block stays when a later one fails",
       "SFX A Y 1\nSFX A 0 k .\nSFX B Y 2\nSFX B 0 t .\nSFX B 0\n",
       "error: affix B is corrupt near line SFX B 0\n" + F, {{"RULES", "1"}}},
  };
  for (const ParserCase& c : cases) {
    // Names the case in a failure report. The checks below do not stop the loop, so one run can
    // report several failing cases.
    SCOPED_TRACE(c.name);
    // A new fixture for each case, because the parser expects fresh tables: a TRY string left from
    // the case before would make the next TRY line a duplicate.
    AffixFixture fixture(c.text, "");
    EXPECT_EQ(fixture.messages, c.messages);
    std::map<std::string, std::string> settings = settingsOf(fixture.rules());
    // Indexing the map creates an empty entry for an unknown key, so a misspelt key in a case
    // fails against its expected text instead of passing unnoticed.
    for (const auto& [key, value] : c.settings) EXPECT_EQ(settings[key], value) << key;
  }
}

TEST(AffixParserTest, OverlongLineIsCutAndItsRestSkipped) {
  // The line buffer holds 1027 bytes of text; the rest of the line must not
  // be read as a line of its own.
  std::string text = "TRY " + std::string(3000, 'a') + "SET x\nCOMPOUNDMIN 7\n";
  AffixFixture fixture(text, "");
  EXPECT_EQ(fixture.messages, "");
  // Of the 1027 bytes kept, "TRY " takes 4, which leaves 1023 letters: the buffer size less 5,
  // counting the terminator.
  EXPECT_EQ(fixture.rules().getTry(), std::string(AffixRules::kLineBufferSize - 5, 'a'));
  // "SET x" stands at the end of the overlong line, past the cut. Were the remainder read as a new
  // line, the encoding could change; the default shows that it was dropped.
  EXPECT_EQ(fixture.rules().getEncoding(), "ISO8859-1");
  // Shows that skipping stops at the line end: the next line is read in full.
  EXPECT_EQ(fixture.rules().compoundMin(), 7);
}

// A stated count must not decide how much memory is taken or how long the loop runs. For the
// 31-byte block text the parser reserves min(2000000000, 31 / 10 + 1) = 4 rows, and the first row
// past the end reads as an empty line and ends the load.
TEST(AffixParserTest, HugeRowCountsFailAtTheEndOfTheData) {
  AffixFixture block("SFX A Y 2000000000\nSFX A 0 k .\n", "");
  EXPECT_EQ(block.messages, std::string("error: affix A is corrupt near line \n") + kFailure);
  AffixFixture rep("REP 2000000000\nREP a b\n", "");
  EXPECT_EQ(rep.messages, std::string("error: replacement table is corrupt\n") + kFailure);
  // The row read before the end is kept, and the count falls from two billion to 1 to match it.
  EXPECT_EQ(rep.rules().getReplacementCount(), 1);
}

// Follows two rows from text to rule fields. In "PFX P re un [^x]b extra" the third field is the
// strip string, the fourth the append string and the fifth the condition; the sixth is ignored.
TEST(AffixParserTest, RuleFieldsFromARow) {
  AffixFixture fixture("PFX P y 1\nPFX P re un [^x]b extra\nSFX S Y 1\nSFX S 0 0 .\n", "");
  ASSERT_EQ(fixture.messages, "");
  // Prefix rules are filed under the first byte of the append string, here the "u" of "un", and
  // not under the strip string.
  const PrefixRule* prefix = fixture.rules().firstPrefixRule('u');
  // An ASSERT, since the lines below dereference the pointer and must not run on null.
  ASSERT_NE(prefix, nullptr);
  EXPECT_EQ(prefix->append, "un");
  EXPECT_EQ(prefix->appendLength, 2);
  EXPECT_EQ(prefix->strip, "re");
  EXPECT_EQ(prefix->stripLength, 2);
  // A bracket group counts as one position whatever it holds, so "[^x]b" has two.
  EXPECT_EQ(prefix->conditionCount, 2);
  EXPECT_EQ(prefix->crossProduct, 0);  // the mark must be an upper-case Y
  EXPECT_EQ(prefix->flag, 'P');
  EXPECT_EQ(prefix->next, nullptr);

  // "0" gives empty strings, and an empty append string files the rule in
  // list 0.
  const SuffixRule* suffix = fixture.rules().firstSuffixRule(0);
  ASSERT_NE(suffix, nullptr);
  EXPECT_EQ(suffix->append, "");
  EXPECT_EQ(suffix->strip, "");
  EXPECT_EQ(suffix->appendLength, 0);
  EXPECT_EQ(suffix->stripLength, 0);
  // The lone "." sets no condition, so it counts zero positions and not one.
  EXPECT_EQ(suffix->conditionCount, 0);
  EXPECT_EQ(suffix->crossProduct, 1);
}

// Every rule of every list: flag, strip, append, positions, cross product.
std::string rulesOf(AffixRules& rules) {
  // Walks the lists by index byte and each list by its next links, so the text reflects the order
  // of the rules as well as their content. The row "SFX A 0 ban [^a]" in a Y block appears as
  // "SA>ban11 ": no strip, one condition position, cross product allowed. Suffix rules are filed
  // from the word's end, so this one turns up under "n".
  std::string text;
  for (int b = 0; b < 256; ++b) {
    for (const PrefixRule* r = rules.firstPrefixRule(b); r; r = r->next) {
      text += "P" + std::string(1, static_cast<char>(r->flag)) + std::string(r->strip) + ">" +
              std::string(r->append) +
              std::to_string(r->conditionCount) + std::to_string(r->crossProduct) + " ";
    }
    for (const SuffixRule* r = rules.firstSuffixRule(b); r; r = r->next) {
      text += "S" + std::string(1, static_cast<char>(r->flag)) + std::string(r->strip) + ">" +
              std::string(r->append) +
              std::to_string(r->conditionCount) + std::to_string(r->crossProduct) + " ";
    }
  }
  return text;
}

TEST(AffixParserTest, RunsOfBlanksAndExtraFieldsReadAlike) {
  // Fields are what lies between blanks, however many: the same file with
  // every blank widened to a run, blanks at the line ends and fields after
  // the last one read must load the same settings, rules and messages.
  const std::string lines[] = {
      "TRY \xE1" "abc", "SET ISO8859-2", "COMPOUNDFLAG Y", "COMPOUNDWORD 2 y",
      "COMPOUNDMIN 2", "COMPOUNDSYLLABLE 6 ae\xE1", "SYLLABLENUM kl", "ACCENT \xE1\xE9 ae",
      "REP 2", "REP a \xE1", "REP sz s", "SFX A Y 2", "SFX A 0 ban [^a]", "SFX A a \xE1t a",
      "PFX B N 1", "PFX B 0 meg .", "SFX C Y 1", "SFX C 0 0 [ab]c", "SFX D Y 2 x",
      "SFX D 0 x .", "SFX E 0 y ."};
  std::string plain;
  for (const std::string& line : lines) plain += line + "\n";
  AffixFixture reference(plain, "");
  // The list must end in an error, or the comparison of messages below would compare nothing.
  // Block D adds no rules, since a block's rules are made only after its last row has been read.
  ASSERT_NE(reference.messages, "");  // the D block's second row has flag E
  // A fixed start value gives the same 50 texts on every run, so a failure can be repeated.
  unsigned seed = 11;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    // Takes the high bits, because the low bits of a generator with a power-of-two modulus repeat
    // after short cycles. The result lies in 0 to n - 1, and n must not be zero.
    return (seed >> 16) % n;
  };
  for (int round = 0; round < 50; ++round) {
    std::string text;
    for (const std::string& line : lines) {
      // Each blank becomes a run of one to three; never zero, which would join two fields into
      // one.
      for (char c : line) text += c == ' ' ? std::string(1 + next(3), ' ') : std::string(1, c);
      // Extra words are harmless only after a line that already has every field its handler reads.
      // A bare "COMPOUNDWORD 2" in the list would take "extra" as its flags and load differently
      // from the reference, so new lines here need their optional fields filled in.
      if (line.rfind("REP", 0) != 0 && line.rfind("TRY", 0) != 0 && next(2) == 0) {
        text += " extra field";
      }
      text += std::string(next(3), ' ') + "\n";
    }
    AffixFixture widened(text, "");
    // Messages quote the row line as written, so only their count may differ.
    EXPECT_EQ(std::count(widened.messages.begin(), widened.messages.end(), '\n'),
              std::count(reference.messages.begin(), reference.messages.end(), '\n'));
    EXPECT_EQ(settingsOf(widened.rules()), settingsOf(reference.rules())) << text;
    EXPECT_EQ(rulesOf(widened.rules()), rulesOf(reference.rules())) << text;
  }
}

TEST(AffixParserTest, MissingArchiveReportsOnlyTheFailure) {
  std::string path = std::string(LEXORN_BINARY_DIR) + "/no-such-file";
  // Capture has to start before the object is built, because the constructor does the loading and
  // writes the message.
  testing::internal::CaptureStderr();
  AffixRules rules("hu.aff", nullptr, path.c_str());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Failure loading aff file hu.aff\n");
  // A failed load still leaves an object that can be queried: no rules, and the minimum at its
  // default of 3.
  EXPECT_EQ(rules.ruleCount(), 0u);
  EXPECT_EQ(rules.compoundMin(), 3);
}

TEST(AffixParserTest, ShippedAffixDataLoadsSilently) {
  // Opened as binary so that line ends and bytes above 127 reach the parser unchanged.
  std::ifstream file(std::string(LEXORN_SOURCE_DIR) + "/data/hu.aff", std::ios::binary);
  // The data file is optional: without it the test is reported as skipped, not failed.
  if (!file) GTEST_SKIP() << "no data/hu.aff";
  // Stream buffer iterators copy every byte, blanks and line ends included. The extra parentheses
  // around the first argument keep the line from being parsed as a function declaration.
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  AffixFixture fixture(text, "");
  EXPECT_EQ(fixture.messages, "");
  // Silence alone would not prove much, since unknown lines are skipped without a message and a
  // file of nothing else would load quietly too. A rule and a compound flag show that real keyword
  // lines were recognised.
  EXPECT_GT(fixture.rules().ruleCount(), 0u);
  EXPECT_NE(fixture.rules().getCompoundFlag(), 0);
}

}  // namespace
}  // namespace lexorn
