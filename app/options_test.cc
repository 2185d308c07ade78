/*
 * Runs command lines through parseOptions and compares the result with tables of expected modes,
 * operands, errors and warnings. parse builds an argv from a list of strings and passes the two
 * environment values as plain arguments, so no variable has to be set. joined turns an argument or
 * operand list into one string, which lets a table row state it and a failure name its row. The
 * rows do not depend on each other.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexorn {
namespace {

// The arguments are taken by value because argv needs writable char pointers, which data() gives
// for a non-const string. They live until the call returns, and the result holds strings of its
// own.
ParseResult parse(std::vector<std::string> args, const char* environment = nullptr,
                  const char* threadsEnvironment = nullptr) {
  // Unlike main's argv, this one has no null pointer behind the last argument, so argc alone
  // bounds it: {"-a"} gives argc 2, with argv[0] and argv[1].
  std::vector<char*> argv;
  static std::string program = "lexorn";
  argv.push_back(program.data());
  for (std::string& arg : args) argv.push_back(arg.data());
  return parseOptions(static_cast<int>(argv.size()), argv.data(), environment,
                      threadsEnvironment);
}

// The brackets keep the borders visible: {"a", "-"} gives "[a][-]", an empty operand gives "[]"
// and no operand gives "".
std::string joined(const std::vector<std::string>& operands) {
  std::string text;
  for (const std::string& operand : operands) text += "[" + operand + "]";
  return text;
}

// The field legacy tells which reading applies. An -a behind a.txt is ignored in the old reading,
// while a leading -p has the whole line read, and "--" then makes the -l after it a file name.
// After --explain even -fa is a word, and the empty argument in the Emacs row adds no operand.
TEST(OptionsTest, ModesAndOperands) {
  struct Case {
    std::vector<std::string> args;
    Mode mode;
    std::string operands;
    bool legacy;
  } cases[] = {
      {{}, Mode::kUsage, "", true},
      {{"--binary"}, Mode::kUsage, "", true},
      {{"a.txt", "-a"}, Mode::kCheck, "[a.txt]", true},  // only the first argument counts
      {{"-"}, Mode::kCheck, "[-]", true},
      {{"-x"}, Mode::kCheck, "[-x]", true},              // a file name, as always
      {{"--binary", "--help"}, Mode::kHelp, "", true},
      {{"--version"}, Mode::kVersion, "", true},
      {{"-vv"}, Mode::kPipeVersion, "", false},
      {{"-v"}, Mode::kPipeVersion, "", false},
      // What Emacs passes: -a, -m, a dictionary, a personal list, extras.
      {{"-a", "-m", "-d", "hu_HU", "-p", "/tmp/w", "-B", ""}, Mode::kPipe, "", false},
      {{"-l", "-d", "magyar", "-Tlatin2", "x.txt"}, Mode::kList, "[x.txt]", false},
      {{"-l"}, Mode::kList, "", false},
      {{"--report", "--no-suggestions", "a", "-", "b"}, Mode::kReport, "[a][-][b]", false},
      {{"--explain", "alma", "-fa"}, Mode::kExplain, "[alma][-fa]", false},
      {{"-p", "w.txt", "text.txt"}, Mode::kCheck, "[text.txt]", false},
      {{"-p", "w.txt", "--", "-l"}, Mode::kCheck, "[-l]", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(joined(c.args));
    ParseResult result = parse(c.args);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.options.mode, c.mode);
    EXPECT_EQ(joined(result.options.operands), c.operands);
    EXPECT_EQ(result.options.legacy, c.legacy);
  }
}

// The whole message is compared, so a change of wording in parseOptions has to be made here too.
// Nothing else of the result is looked at after an error.
TEST(OptionsTest, UsageErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"-a", "-d", "en_US"}, "no dictionary called \"en_US\": Lexorn checks Hungarian only (-d hu)"},
      {{"-a", "-d"}, "option -d needs a value"},
      {{"-a", "-i", "koi8-r"}, "unknown encoding \"koi8-r\" (utf-8, iso-8859-2 or cp1250)"},
      {{"-a", "--bogus"}, "unknown option --bogus"},
      {{"-a", "-l"}, "more than one mode given (-l)"},
      {{"--report"}, "--report needs at least one file"},
      {{"--explain"}, "--explain needs at least one word"},
      {{"-a", "file.txt"}, "the pipe mode reads standard input only"},
      {{"-p", "w.txt"}, "no text file given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(joined(c.args));
    EXPECT_EQ(parse(c.args).error, c.error);
  }
}

TEST(OptionsTest, EncodingsAndPersonalList) {
  EXPECT_EQ(parse({"-a"}).options.encoding, PipeEncoding::kUtf8);
  EXPECT_EQ(parse({"-a", "-i", "ISO-8859-2"}).options.encoding, PipeEncoding::kIso88592);
  EXPECT_EQ(parse({"-a", "--encoding=cp1250"}).options.encoding, PipeEncoding::kCp1250);
  EXPECT_EQ(parse({"-a", "--encoding=UTF-8"}).options.encoding, PipeEncoding::kUtf8);

  ParseResult fromEnvironment = parse({"-a"}, "/home/x/words");
  EXPECT_TRUE(fromEnvironment.options.hasPersonal);
  EXPECT_EQ(fromEnvironment.options.personalPath, "/home/x/words");
  ParseResult overridden = parse({"-a", "-p", "mine"}, "/home/x/words");
  EXPECT_EQ(overridden.options.personalPath, "mine");
  // An empty value counts as no list at all, like an unset variable.
  EXPECT_FALSE(parse({"-a"}, "").options.hasPersonal);
  EXPECT_TRUE(parse({"a.txt"}, "w").options.hasPersonal);  // the default mode reads it too
}

// -j N or -jN, else LEXORN_THREADS in the default mode, else 0 (the
// machine's cores). A bad -j is a usage error; a bad LEXORN_THREADS is
// said and passed over. A file whose name only begins with -j is still a
// file in the old reading.
TEST(OptionsTest, Threads) {
  const std::string bad = "not a number of threads from 1 to 256; using one thread per core";
  // environment keeps nullptr (unset) apart from "" (set but empty); both give 0 threads without a
  // warning. Leading zeros are accepted, so "004" is 4, but a trailing blank as in "2 " makes the
  // value bad.
  struct Case {
    std::vector<std::string> args;
    const char* environment;
    int threads;
    std::string operands;
    std::string error;
    std::string warning;
  } cases[] = {
      {{"a.txt"}, nullptr, 0, "[a.txt]", "", ""},
      {{"-j", "4", "a.txt"}, nullptr, 4, "[a.txt]", "", ""},
      {{"-j", "004", "a.txt"}, nullptr, 4, "[a.txt]", "", ""},
      {{"-j1", "a.txt"}, "8", 1, "[a.txt]", "", ""},
      {{"-j1", "a.txt"}, "junk", 1, "[a.txt]", "", ""},  // -j wins: nothing to say
      {{"--binary", "-j", "2", "a.txt"}, nullptr, 2, "[a.txt]", "", ""},
      {{"a.txt"}, "3", 3, "[a.txt]", "", ""},
      {{"a.txt"}, "", 0, "[a.txt]", "", ""},
      {{"-jx"}, nullptr, 0, "[-jx]", "", ""},
      {{"-j", "256", "a"}, nullptr, 256, "[a]", "", ""},
      {{"-l", "a"}, "junk", 0, "[a]", "", ""},  // other modes do not read it
      {{"-j", "0", "a.txt"}, nullptr, 0, "", "-j takes a number of threads from 1 to 256, not \"0\"", ""},
      {{"-j", "257", "a.txt"}, nullptr, 0, "", "-j takes a number of threads from 1 to 256, not \"257\"", ""},
      {{"-j", "99999999999999999999", "a"}, nullptr, 0, "",
       "-j takes a number of threads from 1 to 256, not \"99999999999999999999\"", ""},
      {{"-j", "-2", "a.txt"}, nullptr, 0, "", "-j takes a number of threads from 1 to 256, not \"-2\"", ""},
      {{"-j", "", "a.txt"}, nullptr, 0, "", "-j takes a number of threads from 1 to 256, not \"\"", ""},
      {{"a.txt", "-j"}, nullptr, 0, "[a.txt]", "", ""},  // the old reading: a.txt only
      {{"-l", "-j"}, nullptr, 0, "", "option -j needs a value", ""},
      {{"a.txt"}, "99999999999999999999", 0, "[a.txt]", "",
       "LEXORN_THREADS is \"99999999999999999999\", " + bad},
      {{"a.txt"}, "2 ", 0, "[a.txt]", "", "LEXORN_THREADS is \"2 \", " + bad},
      {{"-j", "2", "-"}, "-1", 2, "[-]", "", ""},
      {{"-"}, "0", 0, "[-]", "", "LEXORN_THREADS is \"0\", " + bad},
  };
  for (const Case& c : cases) {
    // The variable's value belongs to the trace because several rows have the same arguments. A
    // null pointer cannot be appended to a string, hence the word that stands for it.
    SCOPED_TRACE(joined(c.args) + (c.environment ? c.environment : "(unset)"));
    ParseResult result = parse(c.args, nullptr, c.environment);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.warning, c.warning);
    // Rows with an error stop here, so the 0 threads and empty operands they list are fillers and
    // are not compared.
    if (!c.error.empty()) continue;
    EXPECT_EQ(result.options.threads, c.threads);
    EXPECT_EQ(joined(result.options.operands), c.operands);
  }
}

TEST(OptionsTest, DictionaryNames) {
  for (const char* name : {"hu", "hu_HU", "hu-HU", "HU_hu", "hu_HU.UTF-8", "magyar", "Hungarian",
                           "hu_HU@euro"}) {
    EXPECT_TRUE(isHungarianDictionaryName(name)) << name;
  }
  // A name has to match whole: "hun" and "magyarul" merely begin with a known one, and in "hu_HUx"
  // the rest starts with neither '.' nor '@', so it is no suffix.
  for (const char* name : {"", "en", "hun", "de_DE", "magyarul", "hu_HUx"}) {
    EXPECT_FALSE(isHungarianDictionaryName(name)) << name;
  }
}

}  // namespace
}  // namespace lexorn
