/*
 * Runs the report and list modes on real files and compares their output and exit status with
 * fixed expectations. textFile writes the input and runMode builds a fresh fixture checker for
 * each run, so no cached answer passes from one case to the next. The explain test needs no files
 * and calls explainLine on single words.
 */
#include "app/report_mode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/checker_fixture.h"
#include "app/explain_mode.h"
#include "util/test_temp_files.h"

namespace lexorn {
namespace {

std::string textFile(const std::string& name, const std::string& content) {
  std::string path = testTempPath("report_" + name);
  // Binary mode keeps CR LF and 8-bit bytes as given. The stream is a temporary, closed at the end
  // of the statement, so the content is on file before the path is used; a second call with the
  // same name replaces the content.
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

struct Outcome {
  std::string out;
  int status;
};

Outcome runMode(Mode mode, const std::vector<std::string>& files, bool suggestions = true) {
  auto checker = makeFixtureChecker(kFixtureAff, kFixtureDic);
  Options options;
  options.mode = mode;
  options.operands = files;
  options.suggestions = suggestions;
  std::FILE* out = std::tmpfile();
  Outcome outcome;
  outcome.status = mode == Mode::kReport ? runReportMode(*checker, options, out)
                                         : runListMode(*checker, options, out);
  // A stream that was written must be repositioned before it is read, and reading has to start at
  // the first byte.
  std::rewind(out);
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, out)) > 0) outcome.out.append(buffer, n);
  std::fclose(out);
  return outcome;
}

TEST(ReportModeTest, LinesAndColumns) {
  // Columns follow from counting characters: in the UTF-8 case two letters, a space, five letters
  // and a space make 9, so xyz stands at column 10, though it starts at byte 13.
  struct Case {
    const char* name;
    std::string text;
    std::string expected;  // with F for the file's name
  } cases[] = {
      {"every occurrence, with suggestions", "alma xyz\nxyz h\xC3\xA1zz\n",
       "F:1:6: xyz\nF:2:1: xyz\nF:2:5: h\xC3\xA1zz: h\xC3\xA1z\n"},
      {"columns count characters of UTF-8 lines", "\xC5\x91\xC5\x91 k\xC3\xB6rte xyz\n",
       "F:1:1: \xC5\x91\xC5\x91\nF:1:10: xyz\n"},
      {"8-bit lines: a byte is a character", "k\xF6rte h\xE1zz\n",
       "F:1:7: h\xE1zz: h\xE1z\n"},
      {"a tab is one character", "\talma\txyz\n", "F:1:7: xyz\n"},
      {"CR LF line ends", "xyz\r\nalma xyz\r\n", "F:1:1: xyz\nF:2:6: xyz\n"},
      {"a word joined across lines stands where it starts", "alma xy-\nzq fa\n",
       "F:1:6: xy-zq\n"},
      {"a suspended hyphen is a word of its own", "xyz- \xC3\xA9s alma\n",
       "F:1:1: xyz-\nF:1:6: \xC3\xA9s\n"},
      {"nothing misspelt", "alma almafa\n", ""},
      {"no line end at the end", "alma\nxyz", "F:2:1: xyz\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = textFile("lines", c.text);
    std::string expected = c.expected;
    // Each search starts again from the front, so the path put in must not contain "F:" itself, or
    // the loop would never end.
    for (size_t at; (at = expected.find("F:")) != std::string::npos;) {
      expected.replace(at, 1, path);
    }
    Outcome outcome = runMode(Mode::kReport, {path});
    EXPECT_EQ(outcome.out, expected);
    EXPECT_EQ(outcome.status, c.expected.empty() ? 0 : 1);
  }
}

TEST(ReportModeTest, ExitStatusesAndOptions) {
  std::string clean = textFile("clean", "alma fa\n");
  std::string dirty = textFile("dirty", "h\xC3\xA1zz\n");
  std::string missing = testTempPath("report_missing");
  // A file left under this name would be read and spoil the status 2 cases.
  std::remove(missing.c_str());
  // A directory as operand counts as unreadable, just like a missing file.
  struct Case {
    std::vector<std::string> files;
    int status;
  } cases[] = {
      {{clean}, 0},
      {{clean, dirty}, 1},
      {{missing}, 2},
      {{dirty, missing}, 2},  // the readable file is still reported
      {{testing::TempDir()}, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(runMode(Mode::kReport, c.files).status, c.status) << c.files.size();
  }
  EXPECT_EQ(runMode(Mode::kReport, {dirty, missing}).out, dirty + ":1:1: h\xC3\xA1zz: h\xC3\xA1z\n");
  // With suggestions off the line ends after the word, without the second colon.
  EXPECT_EQ(runMode(Mode::kReport, {dirty}, false).out, dirty + ":1:1: h\xC3\xA1zz\n");
}

TEST(ReportModeTest, ListMode) {
  std::string text = textFile("list", "xyz alma h\xC3\xA1zz\nxyz k\xF6rtek\n");
  // Every occurrence in order, so that an editor can find each in turn; the
  // status is 0 whether or not words are misspelt.
  Outcome outcome = runMode(Mode::kList, {text});
  // The second xyz gets its answer from the cache but is still written, since only answers are
  // cached, not output.
  EXPECT_EQ(outcome.out, "xyz\nh\xC3\xA1zz\nxyz\n");
  EXPECT_EQ(outcome.status, 0);
  std::string missing = testTempPath("report_missing");
  EXPECT_EQ(runMode(Mode::kList, {missing}).status, 2);
}

TEST(ExplainModeTest, Lines) {
  auto checker = makeFixtureChecker(kFixtureAff, kFixtureDic);
  // Each line starts with the word as it was given, even where the entry found differs in case, as
  // with Alma and alma.
  struct Case {
    const char* word;
    const char* line;
  } cases[] = {
      {"alma", "alma: table entry alma"},
      {"Alma", "Alma: table entry alma"},
      {"almak", "almak: affixed, stem alma"},
      {"almafa", "almafa: compound alma + fa"},
      {"faalmafa", "faalmafa: compound fa + alma + fa"},
      {"xyz", "xyz: rejected"},
      {"...", "...: nothing to check"},
  };
  for (const Case& c : cases) EXPECT_EQ(explainLine(*checker, c.word), c.line);
}

}  // namespace
}  // namespace lexorn
