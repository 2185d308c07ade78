// End-to-end tests: the real program, carrying small fixture dictionaries,
// run on small texts, with exact standard output, standard error and exit
// status.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/archive_writer.h"

namespace lexorn {
namespace {

struct RunResult {
  std::string out;
  std::string err;
  int status = -1;
};

std::string binaryDir() { return LEXORN_BINARY_DIR; }

std::string tempDir() {
  static std::string dir = [] {
    std::string pattern = testing::TempDir() + "lexorn_driver_XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    return std::string(made != nullptr ? made : testing::TempDir().c_str());
  }();
  return dir;
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

void writeFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

// Runs `program` with `args`, standard input from `input` (or /dev/null).
RunResult run(const std::string& program, const std::vector<std::string>& args,
              const std::string* input = nullptr, const char* cwd = nullptr) {
  std::string outPath = tempDir() + "/stdout";
  std::string errPath = tempDir() + "/stderr";
  std::string inPath = tempDir() + "/stdin";
  writeFile(inPath, input != nullptr ? *input : "");
  pid_t pid = fork();
  if (pid == 0) {
    int in = open(inPath.c_str(), O_RDONLY);
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (cwd != nullptr && chdir(cwd) != 0) _exit(126);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  RunResult result;
  result.out = slurp(outPath);
  result.err = slurp(errPath);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Builds a copy of the program that carries the given dictionary.
std::string makeProgram(const std::string& name, const std::string& aff,
                        const std::string& dic) {
  std::string path = tempDir() + "/" + name;
  std::string error;
  bool ok = writeExecutableWithArchive(binaryDir() + "/app/lexorn-bare", path,
                                       {{"hu.aff", aff}, {"hu.dic", dic}}, &error);
  EXPECT_TRUE(ok) << error;
  return path;
}

// No TRY characters, so a misspelt word here gets no suggestions unless a
// swap, removal or split of its letters is a dictionary word.
const char kPlainAff[] = "SET ISO8859-2\n";
const char kPlainDic[] =
    "8\nalma\nfa\nalmafa\nk\xF6rte\nk\xE9p\ne-mail\ndon\nszilva\n";

class DriverTest : public testing::Test {
 protected:
  void SetUp() override {
    // Built once for all tests; a failure here fails every test.
    static const std::string program = makeProgram("lexorn-plain", kPlainAff, kPlainDic);
    plain_ = &program;
    ASSERT_EQ(access(program.c_str(), X_OK), 0) << program;
  }

  RunResult checkText(const std::string& text, const std::string* program = nullptr) {
    std::string path = tempDir() + "/text.txt";
    writeFile(path, text);
    return run(program != nullptr ? *program : *plain_, {path});
  }

  const std::string* plain_ = nullptr;
};

TEST_F(DriverTest, CutsWordsAndReportsEachOnce) {
  struct Case {
    const char* name;
    std::string text;
    std::string out;
  } cases[] = {
      {"correct words", "alma k\xF6rte fa\n", ""},
      {"unknown word", "xyzzy\n", "xyzzy\t\n"},
      {"repeated word once", "xyzzy alma xyzzy\n", "xyzzy\t\n"},
      {"case makes two words", "Xyzzy xyzzy\n", "Xyzzy\t\nxyzzy\t\n"},
      {"initial capital accepted", "Alma ALMA\n", ""},
      {"order of first meeting", "qq ww qq\n", "qq\t\nww\t\n"},
      {"hyphen joins across lines", "qq-\nww\n", "qq-ww\t\n"},
      {"digits skipped while pending", "qq- 1990 ww\n", "qq-ww\t\n"},
      {"second pending drops first", "aa- bb- cc\n", "bb-cc\t\n"},
      {"pending waits across skipped tokens", "qq- ,, -x 12\n\r\n\nww\n", "qq-ww\t\n"},
      {"leading hyphen skipped, trailing never checked", "xx -yy zz-", "xx\t\n"},
      {"inner hyphen kept", "e-mail x-y\n", "x-y\t\n"},
      {"apostrophe cuts", "xx'yy\n", "xx\t\nyy\t\n"},
      {"tokens with digits skipped", "abc1 x2y 3\n", ""},
      {"CR LF like LF", "xx\r\nyy\r\n", "xx\t\nyy\t\n"},
      {"last line without line feed", "alma xx", "xx\t\n"},
      {"high delimiters", "xx\x84yy\x94zz\x97qq\xABww\xBBvv\xF7uu", "xx\t\nyy\t\nzz\t\nqq\t\nww\t\nvv\t\nuu\t\n"},
      {"plus and equals are not delimiters", "a+b c=d\n", "a+b\t\nc=d\t\n"},
      // Words that share a hash value are still two words.
      {"hash family", "k\xE9p x\xE9p\n", "x\xE9p\t\n"},
      {"joined form suggested", "alma-fa almafa alma-fa\n", ""},
      {"soft hyphen", "al\xADma\n", ""},
      {"NUL ends a line", std::string("xx\0yy\nzz\n", 9), "xx\t\nzz\t\n"},
  };
  for (const Case& c : cases) {
    RunResult result = checkText(c.text);
    EXPECT_EQ(result.out, c.out) << c.name;
    EXPECT_EQ(result.err, "") << c.name;
    EXPECT_EQ(result.status, 0) << c.name;
  }
}

TEST_F(DriverTest, LongLineArrivesInPieces) {
  // 4090 blanks and 8 letters: the first read takes 4094 bytes and cuts the
  // word after four letters.
  std::string text(4090, ' ');
  text += "qwerasdf\n";
  EXPECT_EQ(checkText(text).out, "qwer\t\nasdf\t\n");

  // A pending word and a token that together pass 4096 bytes: the joined
  // word is cut to 4096 bytes.
  std::string pending = std::string(4000, 'q') + "-";
  std::string joined = pending + std::string(200, 'w');
  EXPECT_EQ(checkText(pending + "\n" + joined.substr(pending.size()) + "\n").out,
            joined.substr(0, 4096) + "\t\n");
}

TEST_F(DriverTest, LearningDirective) {
  struct Case {
    const char* name;
    const char* text;
    const char* out;
  } cases[] = {
      {"teaches a word", "QoX xyzz alma Xyzz xyzz\n", ""},
      {"without the directive", "xyzz alma Xyzz\n", "xyzz\t\nXyzz\t\n"},
      {"rejected words wait", "QoX xyzz qqq alma Xyzz\n", "qqq\t\n"},
      {"lower case is an ordinary word", "qox xyzz alma\n", "qox\t\nxyzz\t\n"},
      // A known new word is not added again, but the model word is correct.
      {"known word", "QoX alma fa\n", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(checkText(c.text).out, c.out) << c.name;
}

TEST_F(DriverTest, Suggestions) {
  std::string program = makeProgram("lexorn-try", "SET ISO8859-2\nTRY mb\n",
                                    "2\nalma\nalba\n");
  struct Case {
    const char* text;
    const char* out;
  } cases[] = {
      {"alta\n", "alta\talma, alba, \n"},
      {"Alta\n", "Alta\tAlma, Alba, \n"},
      {"ALTA\n", "ALTA\tALMA, ALBA, \n"},
      {"zzzzzz\n", "zzzzzz\t\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(checkText(c.text, &program).out, c.out) << c.text;
}

// A forbidden word is rejected by the checker; the suggester must not
// offer it back either (the accent generator's first candidate is the word
// itself), or the hyphen test would take the word for its own suggestion
// and accept it without a report.
TEST_F(DriverTest, ForbiddenWordsAreReported) {
  std::string program =
      makeProgram("lexorn-forbidden", "SET ISO8859-2\nFORBIDDENWORD !\nACCENT \xE1 a\n",
                  "3\nadt/!\nfa\nalma\n");
  struct Case {
    const char* text;
    const char* out;
  } cases[] = {
      {"adt\n", "adt\t\n"},
      {"Adt\n", "Adt\t\n"},
      {"ADT\n", "ADT\t\n"},
      {"ad-t\n", "ad-t\t\n"},
      {"adtfa\n", "adtfa\t\n"},  // nor is it half of a two-word suggestion
      {"almafa\n", "almafa\talma fa, \n"},
  };
  for (const Case& c : cases) EXPECT_EQ(checkText(c.text, &program).out, c.out) << c.text;
}

TEST_F(DriverTest, StartUpErrors) {
  RunResult noArgument = run(*plain_, {});
  EXPECT_EQ(noArgument.status, 1);
  EXPECT_EQ(noArgument.out, "");
  ASSERT_GE(noArgument.err.size(), 2u);
  EXPECT_NE(noArgument.err.find("\nUsage: Lexorn <text filename>\n"), std::string::npos)
      << noArgument.err;

  std::string missing = tempDir() + "/no-such-file.txt";
  RunResult cannotOpen = run(*plain_, {missing});
  EXPECT_EQ(cannotOpen.status, 1);
  EXPECT_EQ(cannotOpen.out, "");
  EXPECT_EQ(cannotOpen.err, "Error - cannot open the " + missing + "\n");

  RunResult directory = run(*plain_, {tempDir()});
  EXPECT_EQ(directory.status, 1);
  EXPECT_EQ(directory.err, "Error - cannot open the " + tempDir() + "\n");

  RunResult empty = checkText("");
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.out, "");
  EXPECT_EQ(empty.err, "");
}

TEST_F(DriverTest, DictionaryErrorsAreReportedAndTheRunGoesOn) {
  std::string path = tempDir() + "/lexorn-nodic";
  std::string error;
  ASSERT_TRUE(writeExecutableWithArchive(binaryDir() + "/app/lexorn-bare", path,
                                         {{"other", "x"}}, &error))
      << error;
  RunResult result = checkText("alma\n", &path);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "Hash Manager Error : 1\nFailure loading aff file hu.aff\n");
  EXPECT_EQ(result.out, "alma\t\n");
}

// The same checks on UTF-8 text: lines that are valid UTF-8 with a
// multi-byte character are converted, checked, and answered in UTF-8.
TEST_F(DriverTest, Utf8Text) {
  struct Case {
    const char* name;
    std::string text;
    std::string out;
  } cases[] = {
      {"8-bit line", "k\xF6rte xyz\xE9\n", "xyz\xE9\t\n"},
      {"UTF-8 line", "körte xyzé\n", "xyzé\t\n"},
      {"mixed lines", "xyz\xE9\nk\xE9p qé\n", "xyz\xE9\t\nqé\t\n"},
      {"seen across encodings", "xyz\xE9\nxyzé körte\n", "xyz\xE9\t\n"},
      {"CR LF", "xyzé\r\nqé\r\n", "xyzé\t\nqé\t\n"},
      {"Unicode delimiters", "„körte” «alma» xé—qé…zé\u00A0wé\n", "xé\t\nqé\t\nzé\t\nwé\t\n"},
      {"outside the encoding", "xŵy x€y alma€ xŵy\n", "xŵy\t\nx€y\t\nalma€\t\n"},
      {"soft hyphen", "al\u00ADma é\n", "é\t\n"},
      {"hyphen across lines", "xé-\nyz\n", "xé-yz\t\n"},
      {"learning", "QoX xyzé alma Xyzé\n", ""},
      {"invalid UTF-8 is 8-bit", "xy\xC3 \xC3\xA9\xFF\n", "xy\xC3\t\n\xC3\xA9\xFF\t\n"},
  };
  for (const Case& c : cases) {
    RunResult result = checkText(c.text);
    EXPECT_EQ(result.out, c.out) << c.name;
    EXPECT_EQ(result.status, 0) << c.name;
  }
}

TEST_F(DriverTest, Utf8SuggestionsAndLongLines) {
  std::string program = makeProgram("lexorn-try-utf8", "SET ISO8859-2\nTRY \xE9\n",
                                    "1\nk\xE9p\n");
  EXPECT_EQ(checkText("kxp\n", &program).out, "kxp\tk\xE9p, \n");
  EXPECT_EQ(checkText("kxp é\n", &program).out, "kxp\tkép, \né\t\n");
  EXPECT_EQ(checkText("KXP é\n", &program).out, "KXP\tKÉP, \né\t\n");

  // The 4094-byte read limit falls inside the two bytes of é: the piece
  // ends before it, so neither piece holds half a character.
  std::string text(4092, ' ');
  text += "xéyz\n";
  EXPECT_EQ(checkText(text, &program).out, "x\t\néyz\t\n");
  // The same bytes in an 8-bit text are cut where they always were.
  std::string latin(4092, ' ');
  latin += "x\xE9\xE9yz\n";
  EXPECT_EQ(checkText(latin, &program).out, "x\xE9\t\n\xE9yz\t\n");
}

TEST_F(DriverTest, StandardInputAndOptions) {
  std::string input = "xyzé alma\n";
  RunResult piped = run(*plain_, {"-"}, &input);
  EXPECT_EQ(piped.out, "xyzé\t\n");
  EXPECT_EQ(piped.status, 0);

  // A file called "-" is still reachable as ./-, and a name that begins
  // with a hyphen is a file name.
  writeFile(tempDir() + "/-", "qq\n");
  writeFile(tempDir() + "/-x", "ww\n");
  EXPECT_EQ(run(*plain_, {"./-"}, nullptr, tempDir().c_str()).out, "qq\t\n");
  EXPECT_EQ(run(*plain_, {"-x"}, nullptr, tempDir().c_str()).out, "ww\t\n");
  RunResult missing = run(*plain_, {"-y"}, nullptr, tempDir().c_str());
  EXPECT_EQ(missing.err, "Error - cannot open the -y\n");
  EXPECT_EQ(missing.status, 1);

  RunResult help = run(*plain_, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: Lexorn <text filename>\n"), std::string::npos);
  EXPECT_NE(help.out.find("UTF-8"), std::string::npos);
  EXPECT_EQ(help.err, "");
  RunResult version = run(*plain_, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "Lexorn 1.0\n");
}

}  // namespace
}  // namespace lexorn
