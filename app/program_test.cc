// End-to-end tests: the real program, carrying small fixture dictionaries,
// run on small texts, with exact standard output, standard error and exit
// status.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tools/archive_writer.h"
#include "util/test_program.h"

namespace lexorn {
namespace {

std::string binaryDir() { return LEXORN_BINARY_DIR; }

std::string tempDir() {
  static const std::string dir = makeTestFolder("driver");
  return dir;
}

// Runs `program` with `args`, standard input from `input` (or an empty
// file), in the folder `cwd` when given. `adjust`, when given, runs in the
// child just before the program starts, to change its standard streams or
// signals.
RunResult run(const std::string& program, const std::vector<std::string>& args,
              const std::string* input = nullptr, const char* cwd = nullptr,
              const std::function<void()>& adjust = nullptr) {
  return runProgram(program, args, input != nullptr ? *input : "", tempDir(), [&] {
    if (cwd != nullptr && chdir(cwd) != 0) _exit(126);
    if (adjust) adjust();
  });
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

class ProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    // Built once for all tests; a failure here fails every test.
    static const std::string program = makeProgram("lexorn-plain", kPlainAff, kPlainDic);
    plain_ = &program;
    ASSERT_EQ(access(program.c_str(), X_OK), 0) << program;
  }

  RunResult checkText(const std::string& text, const std::string* program = nullptr) {
    std::string path = tempDir() + "/text.txt";
    writeFileBytes(path, text);
    return run(program != nullptr ? *program : *plain_, {path});
  }

  const std::string* plain_ = nullptr;
};

TEST_F(ProgramTest, CutsWordsAndReportsEachOnce) {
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
      {"digits skipped while pending", "qq-\n1990 ww\n", "qq-ww\t\n"},
      {"second pending drops first", "aa-\nbb-\ncc\n", "bb-cc\t\n"},
      {"pending waits across skipped tokens", "qq- ,,\n -x 12\n\r\n\nww\n", "qq-ww\t\n"},
      {"leading hyphen skipped, trailing never checked", "xx -yy zz-", "xx\t\n"},
      {"inner hyphen kept", "e-mail x-y\n", "x-y\t\n"},
      {"apostrophe cuts", "xx'yy\n", "xx\t\nyy\t\n"},
      {"tokens with digits skipped", "abc1 x2y 3\n", ""},
      {"CR LF like LF", "xx\r\nyy\r\n", "xx\t\nyy\t\n"},
      {"lone CR ends a line", "qq-\rww\r", "qq-ww\t\n"},
      {"last line without line feed", "alma xx", "xx\t\n"},
      {"high delimiters", "xx\x84yy\x94zz\x97qq\xABww\xBBvv\xF7uu", "xx\t\nyy\t\nzz\t\nqq\t\nww\t\nvv\t\nuu\t\n"},
      {"plus and equals are not delimiters", "a+b c=d\n", "a+b\t\nc=d\t\n"},
      // Words that share a hash value are still two words.
      {"hash family", "k\xE9p x\xE9p\n", "x\xE9p\t\n"},
      {"joined form suggested", "alma-fa almafa alma-fa\n", ""},
      {"soft hyphen", "al\xADma\n", ""},
  };
  for (const Case& c : cases) {
    RunResult result = checkText(c.text);
    EXPECT_EQ(result.out, c.out) << c.name;
    EXPECT_EQ(result.err, "") << c.name;
    EXPECT_EQ(result.status, 0) << c.name;
  }
}

// Within a line longer than one read, the cut falls between words.
TEST_F(ProgramTest, LongLineArrivesInPieces) {
  std::string blanks(4090, ' ');
  struct Case {
    const char* name;
    std::string text;
    std::string out;
  } cases[] = {
      {"word across the read limit", blanks + "qwerasdf\n", "qwerasdf\t\n"},
      {"words on both sides", blanks + "alma qwerasdf fa\n", "qwerasdf\t\n"},
      {"one word longer than a read", std::string(5000, 'q') + "\n",
       std::string(4094, 'q') + "\t\n" + std::string(906, 'q') + "\t\n"},
      {"no line end at all", blanks + blanks + "qwerasdf", "qwerasdf\t\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(checkText(c.text).out, c.out) << c.name;

  // Old Mac files end their lines with CR alone: no line is long then.
  std::string mac;
  for (int i = 0; i < 700; ++i) mac += "alma fa\r";
  EXPECT_EQ(checkText(mac + "qwer\r").out, "qwer\t\n");

  // A pending word and a token that together pass 4096 bytes: the joined
  // word is cut to 4096 bytes.
  std::string pending = std::string(4000, 'q') + "-";
  std::string joined = pending + std::string(200, 'w');
  EXPECT_EQ(checkText(pending + "\n" + joined.substr(pending.size()) + "\n").out,
            joined.substr(0, 4096) + "\t\n");
}

// A token that ends with a hyphen is joined with the next word only across
// a line end; followed by a token on its own line, it is the first half of
// a pair whose shared last part is left out (kis- és nagybetűk).
TEST_F(ProgramTest, SuspendedHyphens) {
  struct Case {
    const char* name;
    std::string text;
    std::string out;
  } cases[] = {
      {"known first half", "alma- fa\n", ""},
      {"before a comma and a number", "alma-, 1949 fa\n", ""},
      {"misspelt first half as written", "almma- vagy fa\n", "almma-\talma, \nvagy\t\n"},
      {"reported once", "almma- fa almma- fa\n", "almma-\talma, \n"},
      {"two hyphens", "alma-- fa\n", ""},
      {"hyphenated spelling of a word", "alma-fa- k\xF6rte\n", ""},
      {"before a skipped token", "almma- -x\n", "almma-\talma, \n"},
      {"last token of its line joins", "alma- \t\nfa\n", ""},
      {"joined and misspelt", "almma-\nfa\n", "almma-fa\t\n"},
      // The read limit is no line end.
      {"across the read limit", std::string(4088, ' ') + "almma- fa\n", "almma-\talma, \n"},
  };
  for (const Case& c : cases) EXPECT_EQ(checkText(c.text).out, c.out) << c.name;
}

TEST_F(ProgramTest, LearningDirective) {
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

TEST_F(ProgramTest, Suggestions) {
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
TEST_F(ProgramTest, ForbiddenWordsAreReported) {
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

TEST_F(ProgramTest, StartUpErrors) {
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

TEST_F(ProgramTest, DictionaryErrorsAreReportedAndTheRunGoesOn) {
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
TEST_F(ProgramTest, Utf8Text) {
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

// 8-bit lines that happen to be valid UTF-8: an accented capital followed
// by a closing quote, a dash or a soft hyphen forms a two-byte sequence of a
// character that Hungarian text cannot hold, so the line stays 8-bit.
TEST_F(ProgramTest, EightBitLinesThatLookLikeUtf8) {
  std::string program = makeProgram("lexorn-8bit", "SET ISO8859-2\nTRY e\n",
                                    "3\nels\xF5\nk\xE9pes\n\xF6r\xF6m\n");
  struct Case {
    const char* name;
    std::string text;
    std::string out;
  } cases[] = {
      {"capital before a Windows-1250 closing quote", "ELS\xD5\x94\n", ""},
      {"capital before a soft hyphen", "K\xC9\xADPES\n", ""},
      {"capital before a Windows-1250 dash", "ELS\xD5\x97 \xF6r\xF6m\n", ""},
      {"capital before a Latin-2 closing angle quote", "ELS\xD5\xBB\n", ""},
      {"misspelt word stays 8-bit", "KÉPPES\x94\n", "K\xC3\x89PPES\t\n"},
      // Real UTF-8 with characters outside the encoding next to Hungarian
      // letters is still UTF-8.
      {"UTF-8 with a sign outside the encoding", "öröm ½ első €\n", "½\t\n€\t\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(checkText(c.text, &program).out, c.out) << c.name;

  // The read limit falls between the capital and the quote: the 8-bit line
  // is cut there, not before the capital.
  std::string text(4090, ' ');
  text += "ELS\xD5\x94\n";
  EXPECT_EQ(checkText(text, &program).out, "");
}

TEST_F(ProgramTest, Utf16Text) {
  auto utf16 = [](const std::u16string& text, bool little, bool mark) {
    std::string bytes;
    if (mark) bytes += little ? "\xFF\xFE" : "\xFE\xFF";
    for (char16_t unit : text) {
      char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
      bytes += little ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
  };
  std::u16string text = u"k\u00F6rte xyz\u00E9 alma\r\nqq-\r\nww \U0001F600x\r\n";
  std::string expected = "xyzé\t\nqq-ww\t\n\xF0\x9F\x98\x80x\t\n";
  for (bool little : {true, false}) {
    RunResult result = checkText(utf16(text, little, true));
    EXPECT_EQ(result.out, expected) << little;
    EXPECT_EQ(result.status, 0) << little;
  }
  std::string path = tempDir() + "/text.txt";
  RunResult unmarked = checkText(utf16(text, true, false));
  EXPECT_EQ(unmarked.out, "");
  EXPECT_EQ(unmarked.err, "Error - " + path +
                              " looks like UTF-16 text without a byte-order mark; "
                              "save it as UTF-8 or with the mark\n");
  EXPECT_EQ(unmarked.status, 1);
}

TEST_F(ProgramTest, BinaryFilesAreRefused) {
  std::string path = tempDir() + "/text.txt";
  std::string withNul("xx\0yy\nzz\n", 9);
  std::string controls = "xx " + std::string(20, '\x1B') + "\n";
  for (const std::string& text : {withNul, controls}) {
    RunResult refused = checkText(text);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "Error - " + path + " is not a text file\n");
    EXPECT_EQ(refused.status, 1);
  }
  // Checked anyway on request: a NUL byte ends its line's text.
  writeFileBytes(path, withNul);
  RunResult forced = run(*plain_, {"--binary", path});
  EXPECT_EQ(forced.out, "xx\t\nzz\t\n");
  EXPECT_EQ(forced.status, 0);
  // Escape sequences and form feeds among text are no reason to refuse it.
  EXPECT_EQ(checkText("\x1B[1mxx\x1B[0m alma\f\n").status, 0);
}

// A text that cannot be read to its end is no success, and neither is
// output that could not be written.
TEST_F(ProgramTest, ReadAndWriteErrors) {
  std::string dir = tempDir();
  RunResult directory = run(*plain_, {"-"}, nullptr, nullptr, [dir] {
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    dup2(fd, 0);
  });
  EXPECT_EQ(directory.err, "Error - cannot read the standard input\n");
  EXPECT_EQ(directory.status, 1);
  RunResult closedInput = run(*plain_, {"-"}, nullptr, nullptr, [] { close(0); });
  EXPECT_EQ(closedInput.err, "Error - cannot read the standard input\n");
  EXPECT_EQ(closedInput.status, 1);

  std::string path = tempDir() + "/text.txt";
  writeFileBytes(path, "xyzzy\n");
  struct Case {
    const char* name;
    std::function<void()> adjust;
    const char* err;
  } cases[] = {
      {"full disk", [] { dup2(open("/dev/full", O_WRONLY), 1); },
       "lexorn: write error: No space left on device\n"},
      {"closed output", [] { close(1); }, "lexorn: write error: Bad file descriptor\n"},
      {"broken pipe, SIGPIPE ignored",
       [] {
         int ends[2];
         if (pipe(ends) != 0) _exit(125);
         close(ends[0]);
         dup2(ends[1], 1);
         signal(SIGPIPE, SIG_IGN);
       },
       "lexorn: write error: Broken pipe\n"},
  };
  for (const Case& c : cases) {
    RunResult result = run(*plain_, {path}, nullptr, nullptr, c.adjust);
    EXPECT_EQ(result.err, c.err) << c.name;
    EXPECT_EQ(result.status, 1) << c.name;
  }
}

TEST_F(ProgramTest, Utf8SuggestionsAndLongLines) {
  std::string program = makeProgram("lexorn-try-utf8", "SET ISO8859-2\nTRY \xE9\n",
                                    "1\nk\xE9p\n");
  EXPECT_EQ(checkText("kxp\n", &program).out, "kxp\tk\xE9p, \n");
  EXPECT_EQ(checkText("kxp é\n", &program).out, "kxp\tkép, \né\t\n");
  EXPECT_EQ(checkText("KXP é\n", &program).out, "KXP\tKÉP, \né\t\n");

  // The 4094-byte read limit falls inside the two bytes of é: the word
  // goes whole to the next piece.
  std::string text(4092, ' ');
  text += "xéyz\n";
  EXPECT_EQ(checkText(text, &program).out, "xéyz\t\n");
  std::string latin(4092, ' ');
  latin += "x\xE9\xE9yz\n";
  EXPECT_EQ(checkText(latin, &program).out, "x\xE9\xE9yz\t\n");
  // A word longer than a piece is cut before the character that straddles
  // the limit, never inside it.
  std::string longWord = std::string(4093, 'x') + "é\n";
  EXPECT_EQ(checkText(longWord, &program).out,
            std::string(4093, 'x') + "\t\né\t\n");
}

TEST_F(ProgramTest, StandardInputAndOptions) {
  std::string input = "xyzé alma\n";
  RunResult piped = run(*plain_, {"-"}, &input);
  EXPECT_EQ(piped.out, "xyzé\t\n");
  EXPECT_EQ(piped.status, 0);

  // A file called "-" is still reachable as ./-, and a name that begins
  // with a hyphen is a file name.
  writeFileBytes(tempDir() + "/-", "qq\n");
  writeFileBytes(tempDir() + "/-x", "ww\n");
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
