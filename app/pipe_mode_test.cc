/*
 * Tests the pipe protocol by feeding lines to a PipeSession and comparing all of its output as one
 * string. converse builds a new checker and session on each call, so neither taught words nor
 * terse mode pass from one case to the next. The test of personal words makes its own session
 * around a list with a real file, then reads that file back. Lines go straight to handleLine, so
 * the stream handling of runPipeMode takes no part.
 */
#include "app/pipe_mode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/checker_fixture.h"
#include "platform/replace_file.h"
#include "util/test_temp_files.h"

namespace lexorn {
namespace {

// Feeds the lines to one session; returns the answers and the messages.
std::string converse(const std::vector<std::string>& lines,
                     PipeEncoding encoding = PipeEncoding::kUtf8,
                     PersonalList* personal = nullptr, std::string* errors = nullptr) {
  auto checker = makeFixtureChecker(kFixtureAff, kFixtureDic);
  PipeSession session(*checker, personal, encoding);
  std::string out;
  std::string messages;
  // The answers run together in one string, where the empty line that closes each text answer is
  // the only mark between them.
  for (const std::string& line : lines) session.handleLine(line, &out, &messages);
  if (errors != nullptr) *errors = messages;
  return out;
}

// In the case on characters and bytes, the caret is 0, the first word fills 1 to 5, and the others
// start at 7 and 10; counted in bytes they would start at 8 and 12. Tokens with digits or a
// leading hyphen get no line at all, so the punctuation case has two answers for four tokens.
// Terse mode drops the lines of accepted words but keeps the closing empty line.
TEST(PipeModeTest, Answers) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::string expected;
  } cases[] = {
      {"table entry, affixed, compound", {"alma almak almafa"}, "*\n+ alma\n-\n\n"},
      {"capitals take the lower-case entry", {"Alma ALMAK"}, "*\n+ alma\n\n"},
      {"rejected with suggestions", {"h\xC3\xA1zz"}, "& h\xC3\xA1zz 1 0: h\xC3\xA1z\n\n"},
      {"rejected without suggestions", {"xyz alma"}, "# xyz 0\n*\n\n"},
      // The caret counts in the offsets, where the clients expect the word.
      {"caret", {"^alma xyz"}, "*\n# xyz 6\n\n"},
      {"a command character after the caret is text", {"^*xyz"}, "# xyz 2\n\n"},
      {"offsets count characters, not bytes", {"^k\xC3\xB6rte \xC5\x91z xyz"},
       "*\n# \xC5\x91z 7\n# xyz 10\n\n"},
      {"punctuation, digits and a leading hyphen", {"^(alma), 12fa -fa e-mail."}, "*\n*\n\n"},
      {"a line-final hyphen is a word of its own", {"^alma-"}, "*\n\n"},
      {"empty line", {""}, "\n"},
      {"terse mode", {"!", "alma xyz almak", "%", "alma"}, "# xyz 5\n\n*\n\n"},
      {"session words", {"@xyz", "^xyz Xyz"}, "*\n*\n\n"},
      {"settings and unknown commands are silent",
       {"+", "-", "~tex", "$$cr foo", "`", "^alma"}, "*\n\n"},
      {"a word no Hungarian text holds", {"^\xE2\x82\xAC" "alma"}, "# \xE2\x82\xAC" "alma 1\n\n"},
      {"every query answered, no memory", {"xyz", "xyz"}, "# xyz 0\n\n# xyz 0\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(converse(c.lines), c.expected);
  }
}

TEST(PipeModeTest, EightBitPipes) {
  // ISO8859-2 and Windows-1250 lines are taken byte for byte, even when they
  // happen to be valid UTF-8, and answered in the same encoding.
  EXPECT_EQ(converse({"^k\xF6rte h\xE1zz"}, PipeEncoding::kIso88592),
            "*\n& h\xE1zz 1 7: h\xE1z\n\n");
  EXPECT_EQ(converse({"^h\xE1z"}, PipeEncoding::kCp1250), "*\n\n");
  // Invalid UTF-8 on a UTF-8 pipe is taken byte for byte, not dropped.
  EXPECT_EQ(converse({"^k\xF6rte"}), "*\n\n");
}

TEST(PipeModeTest, PersonalWords) {
  std::string path = testTempPath("pipe_personal");
  // The list must start from a missing file, or entries of an earlier run would appear in the
  // saved text.
  std::remove(path.c_str());
  auto checker = makeFixtureChecker(kFixtureAff, kFixtureDic);
  PersonalList list(path, *charsetFor("ISO8859-2"));
  std::string warning;
  ASSERT_TRUE(list.load(&warning)) << warning;
  PipeSession session(*checker, &list, PipeEncoding::kUtf8);
  std::string out;
  std::string errors;
  for (const char* line : {"*xyz", "&Qwe", "*b\xC3\xA1rsz/alma", "*xyz", "#",
                           "^xyz qwe Qwe b\xC3\xA1rsz b\xC3\xA1rszk"}) {
    session.handleLine(line, &out, &errors);
  }
  // Commands answer nothing, so all five lines belong to the last input. "Qwe" passes as the
  // capitalised form of the taught "qwe", and the last word is traced to its root through the
  // endings of "alma".
  EXPECT_EQ(out, "*\n*\n*\n*\n+ b\xC3\xA1rsz\n\n");
  // No message means that the model was found, the repeated "*xyz" was passed over silently and
  // the save succeeded.
  EXPECT_EQ(errors, "");
  std::string saved;
  ASSERT_EQ(readWholeFile(path, &saved), 0);
  // Entries stand in the order they were added, with "xyz" once and "Qwe" lower-cased by its "&".
  EXPECT_EQ(saved, "xyz\nqwe\nb\xC3\xA1rsz/alma\n");
}

}  // namespace
}  // namespace lexorn
