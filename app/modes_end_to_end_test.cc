// End-to-end tests of the modes: the real program with a fixture
// dictionary, its exact standard output, standard error and exit status.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/checker_fixture.h"
#include "tools/archive_writer.h"
#include "util/test_program.h"

namespace lexorn {
namespace {

// The folder is made at the first call and then shared by the tests of this process, which is why
// the files they write there all have different names.
std::string folder() {
  static const std::string dir = makeTestFolder("modes");
  return dir;
}

const std::string& program() {
  // The lambda runs once, so the tests share one copy of the program with the fixture's affix and
  // word files packed into it. The check inside is an EXPECT because an ASSERT cannot stand in a
  // function that returns a value; after a failure the path is still returned and the runs that
  // use it fail in their turn.
  static const std::string path = [] {
    std::string p = folder() + "/lexorn-fixture";
    std::string error;
    EXPECT_TRUE(writeExecutableWithArchive(std::string(LEXORN_BINARY_DIR) + "/app/lexorn-bare", p,
                                           {{"hu.aff", kFixtureAff}, {"hu.dic", kFixtureDic}},
                                           &error))
        << error;
    return p;
  }();
  return path;
}

// Runs the program with `args` and `input` on standard input; `personal`
// is LEXORN_PERSONAL (unset when null).
RunResult run(const std::vector<std::string>& args, const std::string& input = "",
              const char* personal = nullptr) {
  return runProgram(program(), args, input, folder(), [personal] {
    // The variable is cleared when no list is passed, so that a value in the environment of
    // whoever runs the tests cannot change the expected output.
    if (personal != nullptr) {
      setenv("LEXORN_PERSONAL", personal, 1);
    } else {
      unsetenv("LEXORN_PERSONAL");
    }
  });
}

TEST(ModesEndToEndTest, VersionAndPipe) {
  RunResult version = run({"-vv"});
  EXPECT_EQ(version.out, "@(#) Lexorn pipe protocol 3.1.20, version 1.0\n");
  EXPECT_EQ(version.status, 0);

  // What Emacs sends at start and for one word.
  RunResult pipe = run({"-a", "-m", "-d", "magyar"}, "!\n%\n^alma xyz\n");
  // The two command lines get no answer. For the checked line, alma gives "*" and xyz gives "#"
  // with its offset: the leading "^" counts as position 0, so xyz starts at 6. The blank line ends
  // the answer.
  EXPECT_EQ(pipe.out, "@(#) Lexorn pipe protocol 3.1.20, version 1.0\n*\n# xyz 6\n\n");
  EXPECT_EQ(pipe.err, "");
  EXPECT_EQ(pipe.status, 0);

  // The name is refused while the options are parsed, so not even the version line reaches
  // standard output, which an editor would read as a working pipe.
  RunResult wrongDictionary = run({"-a", "-d", "english"});
  EXPECT_EQ(wrongDictionary.out, "");
  EXPECT_EQ(wrongDictionary.err,
            "lexorn: no dictionary called \"english\": Lexorn checks Hungarian only (-d hu)\n"
            "Try 'lexorn --help' for the modes and options.\n");
  EXPECT_EQ(wrongDictionary.status, 2);

  RunResult help = run({"--help"});
  for (const char* option : {"-a", "-l", "--report", "--no-suggestions", "--explain", "-p FILE",
                             "LEXORN_PERSONAL", "-vv", "--binary", "--encoding="}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
}

TEST(ModesEndToEndTest, PersonalListInEveryMode) {
  std::string text = folder() + "/text.txt";
  writeFileBytes(text, "alma xyz qwe qwek\n");
  RunResult without = run({text});
  // This run without a list is the baseline for the ones below. None of the three words has a
  // suggestion in the fixture, so only the tab follows each.
  EXPECT_EQ(without.out, "xyz\t\nqwe\t\nqwek\t\n");

  std::string words = folder() + "/words.txt";
  writeFileBytes(words, "xyz\nqwe/alma\n");
  // The list is given once by the variable and once by -p. The text also holds qwek, which is not
  // in the list: it passes only because "qwe/alma" lends qwe the endings of alma.
  EXPECT_EQ(run({text}, "", words.c_str()).out, "");
  EXPECT_EQ(run({"-p", words, text}).out, "");
  EXPECT_EQ(run({"--report", text}, "", words.c_str()).status, 0);
  EXPECT_EQ(run({"--explain", "qwek"}, "", words.c_str()).out, "qwek: affixed, stem qwe\n");

  std::string unknownModel = folder() + "/unknown.txt";
  writeFileBytes(unknownModel, "b\xC3\xA1rsz/sehol\n");
  EXPECT_EQ(run({text}, "", unknownModel.c_str()).err,
            "lexorn: warning: personal word list " + unknownModel +
                ": \"sehol\" is not a known word; \"b\xC3\xA1rsz\" is taken without endings\n");

  // A malformed list is said once and left alone; the run goes on.
  std::string broken = folder() + "/broken.txt";
  writeFileBytes(broken, "xyz\nbad word\n");
  RunResult warned = run({text}, "", broken.c_str());
  // The output equals that of the run without a list, so xyz, which stands on a good line before
  // the bad one, is not taken either: a malformed list is dropped whole.
  EXPECT_EQ(warned.out, without.out);
  EXPECT_EQ(warned.err, "lexorn: warning: personal word list " + broken +
                            " not used (line 2: a blank or punctuation inside a word)\n");
  EXPECT_EQ(warned.status, 0);
  // "*new" adds a word and "#" asks for a save. The file must keep its bytes, or the user would
  // lose the lines that could not be read.
  RunResult pipe = run({"-a", "-p", broken}, "*new\n#\n");
  EXPECT_EQ(readFileBytes(broken), "xyz\nbad word\n");
  EXPECT_NE(pipe.err.find("not overwritten"), std::string::npos) << pipe.err;

  // A missing list is an empty one, created by the first save.
  std::string fresh = folder() + "/fresh.txt";
  std::remove(fresh.c_str());
  // "*" keeps the capital of Kossuth while "&" stores Qwe in lower case, as the saved file shows.
  // The commands print nothing; the two "*" answer the checked line, so the words count at once.
  RunResult saved = run({"-a", "-p", fresh}, "*Kossuth\n&Qwe\n#\n^Kossuth qwe\n");
  EXPECT_EQ(saved.out, "@(#) Lexorn pipe protocol 3.1.20, version 1.0\n*\n*\n\n");
  EXPECT_EQ(readFileBytes(fresh), "Kossuth\nqwe\n");
}

TEST(ModesEndToEndTest, ReportAndListStatuses) {
  std::string clean = folder() + "/clean.txt";
  std::string dirty = folder() + "/dirty.txt";
  writeFileBytes(clean, "alma\n");
  writeFileBytes(dirty, "xyz\n");
  EXPECT_EQ(run({"--report", clean}).status, 0);
  RunResult misspelt = run({"--report", clean, dirty});
  EXPECT_EQ(misspelt.status, 1);
  // The clean file adds no line, yet one misspelt word in any of the files is enough for status 1.
  EXPECT_EQ(misspelt.out, dirty + ":1:1: xyz\n");
  EXPECT_EQ(run({"--report", folder() + "/none.txt"}).status, 2);
  EXPECT_EQ(run({"--report"}).status, 2);
  RunResult fromStdin = run({"--report", "-"}, "alma xyz\n");
  // Columns count from 1, so xyz behind "alma " is at 6.
  EXPECT_EQ(fromStdin.out, "<stdin>:1:6: xyz\n");
  RunResult list = run({"-l"}, "xyz alma xyz\n");
  // Unlike the default mode, the list repeats a word each time it occurs, and misspelt words leave
  // the status at 0.
  EXPECT_EQ(list.out, "xyz\nxyz\n");
  EXPECT_EQ(list.status, 0);
}

}  // namespace
}  // namespace lexorn
