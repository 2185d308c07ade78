// The default mode on several threads against the same run on one: the
// real program on texts whose reports depend on the order of the words
// (repeats, hyphenated words, learning directives), compared byte for byte
// with standard error and exit status.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/archive_writer.h"
#include "util/test_temp_files.h"
#include "util/test_random.h"

namespace lexorn {
namespace {

struct Outcome {
  std::string out;
  std::string err;
  int status = -1;
};

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

void writeAll(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Runs `program` with `args` and `environment` added; `redirect`, when
// given, runs in the child before the program starts.
Outcome runProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::function<void()>& redirect = nullptr,
                   const char* environment = nullptr) {
  const std::string outPath = testTempPath("threads_stdout");
  const std::string errPath = testTempPath("threads_stderr");
  pid_t pid = fork();
  if (pid == 0) {
    dup2(open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
    dup2(open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
    if (redirect) redirect();
    if (environment != nullptr) putenv(const_cast<char*>(environment));
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return {readAll(outPath), readAll(errPath), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// TRY letters and an ACCENT pair for suggestions; a forbidden word, which
// its own suggestions accept (the ACCENT generator offers the word itself);
// compounds, so that "alma-fa" has the suggestion "almafa".
const char kAff[] =
    "SET ISO8859-2\n"
    "TRY aelmorstfkz\n"
    "FORBIDDENWORD !\n"
    "ACCENT \xE1\xE9 ae\n"
    "COMPOUNDFLAG Y\n"
    "COMPOUNDMIN 2\n"
    "SFX A Y 1\n"
    "SFX A 0 k .\n";
const char kDic[] =
    "9\n"
    "alma/AY\n"
    "fa/AY\n"
    "almafa/A\n"
    "k\xF6rte/AY\n"
    "szilva/A\n"
    "mogyor\xF3/A\n"
    "kos\xE1r/A\n"
    "tilos/!\n"
    "e-mail\n";

const char* const kWords[] = {"alma", "fa", "almafa", "k\xF6rte", "szilva", "mogyor\xF3",
                              "kos\xE1r", "tilos", "e-mail"};

// A deterministic text of `count` words of the dictionary, most of them
// misspelt by one edit, with repeats, capitals, trailing full stops, words
// hyphenated across line ends and tokens with digits.
std::string misspelledText(int count, uint32_t seed) {
  std::string text;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  const std::string letters = "aeiolmrstz";
  for (int i = 0; i < count; ++i) {
    std::string word = kWords[next() % (sizeof kWords / sizeof kWords[0])];
    switch (next() % 8) {
      case 0: word.insert(next() % (word.size() + 1), 1, letters[next() % letters.size()]); break;
      case 1: word.erase(next() % word.size(), 1); break;
      case 2: word[next() % word.size()] = letters[next() % letters.size()]; break;
      case 3: word += word.substr(0, 2); break;
      case 4: word[0] = static_cast<char>(word[0] - 32); break;  // Alma, Mogyoro
      case 5: word += "."; break;
      default: break;  // as listed, or a repeat of an earlier misspelling
    }
    if (next() % 17 == 0) word += "-\n" + std::string(kWords[next() % 3]);
    if (next() % 23 == 0) word += "9";
    text += word;
    text += next() % 9 == 0 ? "\n" : " ";
  }
  return text + "\n";
}

// `count` distinct misspellings that share nothing with the words of the
// cases below, so that a case's report is this text's report followed by
// its own. Placed first, they keep the workers busy when the word that
// depends on them comes.
std::string busyText(int count) {
  const std::string letters = "bcdghjnpvw";
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += "mogyor";
    for (int n = i, digits = 0; digits < 3; n /= 10, ++digits) text += letters[n % 10];
    text += i % 10 == 9 ? "\n" : " ";
  }
  return text;
}

class ThreadsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    program_ = new std::string(testTempPath("lexorn-threads"));
    std::string error;
    ASSERT_TRUE(writeExecutableWithArchive(std::string(LEXORN_BINARY_DIR) + "/app/lexorn-bare",
                                           *program_, {{"hu.aff", kAff}, {"hu.dic", kDic}},
                                           &error))
        << error;
  }
  static void TearDownTestSuite() { delete program_; }

  static std::string textFile(const std::string& text) {
    static int serial = 0;
    std::string path = testTempPath("threads_text_" + std::to_string(serial++));
    writeAll(path, text);
    return path;
  }

  // Checks `path` with -j 1 and then with several thread counts; every run
  // must give the one-thread outcome. Returns that outcome.
  static Outcome expectSameOnEveryThreadCount(const std::string& program, const std::string& path,
                                              const std::function<void()>& redirect = nullptr) {
    Outcome one = runProgram(program, {"-j", "1", path}, redirect);
    for (const char* threads : {"2", "3", "8"}) {
      Outcome many = runProgram(program, {"-j", threads, path}, redirect);
      EXPECT_EQ(many.out, one.out) << "-j " << threads;
      EXPECT_EQ(many.err, one.err) << "-j " << threads;
      EXPECT_EQ(many.status, one.status) << "-j " << threads;
    }
    return one;
  }

  static std::string* program_;
};

std::string* ThreadsTest::program_ = nullptr;

// Texts whose reports turn on the order of the words, each behind a run of
// misspellings; the report must be the expected one on every thread count.
TEST_F(ThreadsTest, OrderDependentReports) {
  const std::string busy = busyText(300);
  const std::string busyReport = runProgram(*program_, {"-j", "1", textFile(busy)}).out;
  ASSERT_NE(busyReport, "");
  struct Case {
    const char* name;
    const char* text;
    const char* report;  // after the busy text's report
  } cases[] = {
      // Words after the directive are suggested with the learned word,
      // words before it without; the learned word takes alma's endings.
      {"learning directive in the middle",
       "kortefaa QoX kortefa alma kortefav kortefa kortefak\n",
       "kortefaa\t\nkortefav\tkortefa, kortefak, \n"},
      // "alma-fa" passes the hyphen test, so "almafa" is remembered and the
      // later "alma-fa" is checked again: it becomes the directive's new
      // word, learns k\xF6rte's endings and is suggested for "alma-fav".
      {"a word accepted by the hyphen test is learned",
       "alma-\nfa QoX alma-fa k\xF6rte alma-fav\n", "alma-fav\talma-fa, alma-fak, \n"},
      // "alma-zz" fails the hyphen test and is remembered as written: its
      // repeat is skipped, so "szilvv" is the new word.
      {"a word rejected by the hyphen test is skipped",
       "alma-zz QoX alma-zz szilvv szilva szilvvk alma-zz\n", "alma-zz\t\n"},
      {"words accepted by the hyphen test",
       "alma-\nfa alma-fa almafa kos-\n\xE1r kos\xE1r alma\xAD" "fa tilos tilos\n",
       "tilos\t\n"},
      {"suspended hyphens", "alma- \xE9s k\xF6rte-fa, almma- \xE9s k\xF6rte\n",
       "\xE9s\t\nalmma-\talma, \n"},
      // A character outside the dictionary's encoding: reported as written,
      // once, in its place among the others.
      {"utf-8 with a foreign character",
       "k\xC3\xB6rtt \xC5\x9Dtono alm\xC3\xA1 \xC5\x9Dtono alma\n",
       "k\xC3\xB6rtt\tk\xC3\xB6rte, \n\xC5\x9Dtono\t\nalm\xC3\xA1\talma, \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome one = expectSameOnEveryThreadCount(*program_, textFile(busy + c.text));
    EXPECT_EQ(one.out, busyReport + c.report);
    EXPECT_EQ(one.err, "");
    EXPECT_EQ(one.status, 0);
  }
}

// A long text of misspellings of the dictionary's words, with repeats,
// capitals, trailing full stops, words hyphenated across line ends and
// tokens with digits.
TEST_F(ThreadsTest, ManyMisspellings) {
  for (uint32_t seed : {1u, 2u}) {
    Outcome one = expectSameOnEveryThreadCount(*program_, textFile(misspelledText(3000, seed)));
    EXPECT_NE(one.out, "");
    EXPECT_EQ(one.status, 0);
  }
}

// The first write error ends the run as on one thread: the same message and
// status, whatever was pending.
TEST_F(ThreadsTest, WriteErrors) {
  // More than the 64 KiB output buffer, so the error comes mid-text.
  const std::string path = textFile(misspelledText(20000, 3));
  struct Case {
    const char* name;
    std::function<void()> redirect;
  } cases[] = {
      {"full disk", [] { dup2(open("/dev/full", O_WRONLY), 1); }},
      {"closed output", [] { close(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome one = expectSameOnEveryThreadCount(*program_, path, c.redirect);
    EXPECT_EQ(one.status, 1);
    EXPECT_NE(one.err.find("lexorn: write error: "), std::string::npos);
  }
}

// A dictionary whose affix file fails to load: its messages are said once,
// at start-up, however many engines read it; one without an affix file.
TEST_F(ThreadsTest, AffixFileMessagesSaidOnce) {
  const std::string broken = testTempPath("lexorn-threads-broken");
  std::string error;
  ASSERT_TRUE(writeExecutableWithArchive(
      std::string(LEXORN_BINARY_DIR) + "/app/lexorn-bare", broken,
      {{"hu.aff", "SET ISO8859-2\nTRY ae\nSFX A Y 2\nSFX A 0 k .\n"}, {"hu.dic", kDic}}, &error))
      << error;
  Outcome one = expectSameOnEveryThreadCount(broken, textFile(misspelledText(200, 5)));
  EXPECT_NE(one.err.find("Failure loading aff file hu.aff\n"), std::string::npos);
  EXPECT_NE(one.out, "");
  // Without an affix file the workers share the empty tables.
  const std::string missing = testTempPath("lexorn-threads-no-affixes");
  ASSERT_TRUE(writeExecutableWithArchive(std::string(LEXORN_BINARY_DIR) + "/app/lexorn-bare",
                                         missing, {{"hu.dic", kDic}}, &error))
      << error;
  one = expectSameOnEveryThreadCount(missing, textFile(misspelledText(200, 6)));
  EXPECT_EQ(one.err, "Failure loading aff file hu.aff\n");
  EXPECT_NE(one.out, "");
}

// Letters of the random dictionaries: a few ASCII ones and a-acute,
// e-acute, o-umlaut in ISO 8859-2.
const std::string kLetters = "abdeiklmnorst\xE1\xE9\xF6";

// An affix file with every setting that suggestions and the word check
// read: TRY, ACCENT, REP, a forbidden-word flag, compounds with their
// limits, and prefix and suffix blocks with strips, conditions and cross
// products.
// `appends` receives the suffix appends, for words of the text.
std::string randomAffixFile(TestRandom& r, std::vector<std::string>* appends) {
  const unsigned turn = r.next(static_cast<unsigned>(kLetters.size()));
  std::string text = "SET ISO8859-2\nTRY " + kLetters.substr(turn) + kLetters.substr(0, turn) +
                     "\nACCENT \xE1\xE9\xF6 aeo\nFORBIDDENWORD !\nCOMPOUNDFLAG Y\nCOMPOUNDMIN " +
                     std::to_string(1 + r.next(3)) + "\nCOMPOUNDWORD " +
                     std::to_string(2 + r.next(2)) + " y\nCOMPOUNDSYLLABLE " +
                     std::to_string(3 + r.next(4)) + " aei\xE1\xE9o\xF6\n";
  int reps = 1 + static_cast<int>(r.next(3));
  text += "REP " + std::to_string(reps) + "\n";
  for (int i = 0; i < reps; ++i) {
    text += "REP " + r.text(1, 2, kLetters) + " " + r.text(1, 2, kLetters) + "\n";
  }
  auto field = [&r](int maxLength) {
    std::string s = r.text(0, maxLength, kLetters);
    return s.empty() ? std::string("0") : s;
  };
  const char* conditions[] = {".", "a", "[^a]", "[ei]", "[^\xE1\xE9]", "k[ae]"};
  text += "PFX P Y 2\n";
  for (int i = 0; i < 2; ++i) text += "PFX P " + field(1) + " " + r.text(1, 2, kLetters) + " .\n";
  text += "SFX S Y 4\n";
  for (int i = 0; i < 4; ++i) {
    appends->push_back(r.text(1, 2, kLetters));
    text += "SFX S " + field(1) + " " + appends->back() + " " + conditions[r.next(6)] + "\n";
  }
  text += "SFX T N 3\n";
  for (int i = 0; i < 3; ++i) {
    appends->push_back(r.text(1, 3, kLetters));
    text += "SFX T " + field(2) + " " + appends->back() + " " + conditions[r.next(6)] + "\n";
  }
  return text;
}

// A word list of short roots with flag sets; returns the roots too.
std::string randomWordList(TestRandom& r, std::vector<std::string>* roots) {
  const char* flagSets[] = {"", "Y", "S", "YS", "PS", "YPT", "T", "Yy", "!", "YST"};
  std::string text = "40\n";
  for (int i = 0; i < 40; ++i) {
    roots->push_back(r.text(2, 6, kLetters));
    std::string flags = flagSets[r.next(10)];
    text += roots->back() + (flags.empty() ? "" : "/" + flags) + "\n";
  }
  return text;
}

// A text of roots with and without endings, joined into compounds and
// misspelt by one edit, with everything whose handling turns on the order
// of the words: repeats, learning directives, hyphens inside a word, at a
// line end and before a blank, soft hyphens, capitals, UTF-8 lines, and
// words too long to check.
std::string randomText(TestRandom& r, const std::vector<std::string>& roots,
                       const std::vector<std::string>& appends) {
  std::string text;
  std::vector<std::string> said;
  auto root = [&] { return roots[r.next(static_cast<unsigned>(roots.size()))]; };
  for (int i = 0; i < 1500; ++i) {
    std::string word;
    switch (r.next(12)) {
      case 0:
        // Teaches a word one edit from the words just before, so that
        // suggestions still being made for them would find it if it came
        // too early.
        word = "QoX";
        if (!said.empty() && said.back().size() > 1) {
          word += " " + said.back().substr(1);
        }
        break;
      case 1: if (!said.empty()) word = said[r.next(static_cast<unsigned>(said.size()))]; break;
      case 2: word = root() + "-" + root(); break;
      case 3: word = root() + "\xAD" + root(); break;
      case 4: word = root() + "-\n" + root(); break;
      case 5: word = root() + "- " + root(); break;
      case 6: word = r.text(100, 110, kLetters); break;
      default: break;
    }
    if (word.empty()) {
      for (unsigned parts = 1 + r.next(2); parts > 0; --parts) word += root();
      if (r.next(2) == 0) word += appends[r.next(static_cast<unsigned>(appends.size()))];
      switch (r.next(4)) {
        case 0: word.insert(r.next(static_cast<unsigned>(word.size()) + 1), 1, kLetters[r.next(15)]); break;
        case 1: word.erase(r.next(static_cast<unsigned>(word.size())), 1); break;
        case 2: word[r.next(static_cast<unsigned>(word.size()))] = kLetters[r.next(15)]; break;
        default: break;
      }
      if (word.empty()) continue;
    }
    if (r.next(8) == 0 && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 32);
    said.push_back(word);
    text += word;
    text += r.next(7) == 0 ? "\n" : " ";
  }
  // Some lines again in UTF-8, whose words are written back in UTF-8.
  std::string utf8;
  for (unsigned char c : text.substr(0, text.size() / 3)) {
    if (c == 0xE1) utf8 += "\xC3\xA1";
    else if (c == 0xE9) utf8 += "\xC3\xA9";
    else if (c == 0xF6) utf8 += "\xC3\xB6";
    else if (c == 0xAD) utf8 += "\xC2\xAD";
    else utf8 += static_cast<char>(c);
  }
  return text + "\n" + utf8 + "\n";
}

// Random dictionaries and texts: every thread count gives the report of
// one thread.
TEST_F(ThreadsTest, RandomDictionariesAndTexts) {
  TestRandom r(7);
  for (int round = 0; round < 8; ++round) {
    std::vector<std::string> roots;
    std::vector<std::string> appends;
    const std::string affix = randomAffixFile(r, &appends);
    const std::string words = randomWordList(r, &roots);
    const std::string program = testTempPath("lexorn-threads-random");
    std::string error;
    ASSERT_TRUE(writeExecutableWithArchive(std::string(LEXORN_BINARY_DIR) + "/app/lexorn-bare",
                                           program, {{"hu.aff", affix}, {"hu.dic", words}},
                                           &error))
        << error;
    SCOPED_TRACE(affix + words);
    Outcome one = expectSameOnEveryThreadCount(program, textFile(randomText(r, roots, appends)));
    EXPECT_NE(one.out, "");
    EXPECT_EQ(one.err, "");
  }
}

// LEXORN_THREADS chooses the number when -j is not given; the reports are
// the same. A value that is no number of threads is said once and the
// check goes on, on every core.
TEST_F(ThreadsTest, ThreadsFromTheEnvironment) {
  const std::string path = textFile(misspelledText(500, 11));
  Outcome one = runProgram(*program_, {"-j", "1", path});
  Outcome environment = runProgram(*program_, {path}, nullptr, "LEXORN_THREADS=3");
  EXPECT_EQ(environment.out, one.out);
  EXPECT_EQ(environment.err, "");
  EXPECT_EQ(environment.status, 0);
  Outcome bad = runProgram(*program_, {path}, nullptr, "LEXORN_THREADS=many");
  EXPECT_EQ(bad.out, one.out);
  EXPECT_EQ(bad.err,
            "lexorn: LEXORN_THREADS is \"many\", not a number of threads from 1 to 256; "
            "using one thread per core\n");
  EXPECT_EQ(bad.status, 0);
  Outcome overridden = runProgram(*program_, {"-j", "2", path}, nullptr, "LEXORN_THREADS=0");
  EXPECT_EQ(overridden.out, one.out);
  EXPECT_EQ(overridden.err, "");
}

}  // namespace
}  // namespace lexorn
