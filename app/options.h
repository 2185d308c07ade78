#ifndef LEXORN_APP_OPTIONS_H_
#define LEXORN_APP_OPTIONS_H_

// The command line. `lexorn FILE` and its companions (`-`, `--binary`,
// `--help`, `--version`) keep their meaning: only the first argument
// counts and anything else is taken as a file name. A command line that
// names one of the other modes or options is read as a whole:
//
//   lexorn -a [-d NAME] [-p FILE] [-i ENC]      pipe mode for editors
//   lexorn -l [FILE...]                         list the misspelt words
//   lexorn --report [--no-suggestions] FILE...  diagnostics for scripts
//   lexorn --explain WORD...                    how each word is accepted
//   lexorn -v | -vv                             the pipe protocol's version
//   lexorn [-p FILE] FILE                       the default mode, with a list
//   lexorn -j N FILE                            the default mode on N threads
//
// The options that editors pass and that change nothing here (-m, -B, -C,
// -S, -T..., an empty argument) are accepted in every mode.

#include <string>
#include <vector>

namespace lexorn {

enum class Mode {
  kUsage,        // no argument: banner and usage on standard error
  kCheck,        // the default: one text file
  kHelp,
  kVersion,
  kPipeVersion,  // -v, -vv
  kPipe,         // -a
  kList,         // -l
  kReport,       // --report
  kExplain,      // --explain
};

enum class PipeEncoding { kUtf8, kIso88592, kCp1250 };

struct Options {
  Mode mode = Mode::kUsage;
  // Text files of the default, list and report modes ("-": standard input),
  // or the words of --explain.
  std::vector<std::string> operands;
  bool acceptBinary = false;
  bool suggestions = true;  // --no-suggestions turns them off in reports
  bool hasPersonal = false;
  std::string personalPath;  // -p, else LEXORN_PERSONAL
  PipeEncoding encoding = PipeEncoding::kUtf8;
  bool legacy = true;  // read the old way: first argument only
  // Threads for the suggestions of the default mode (-j, else
  // LEXORN_THREADS); 0 when neither is given: the machine's cores.
  int threads = 0;
};

// The most threads that -j and LEXORN_THREADS take, and that the default
// of one per core comes to.
constexpr int kMaxThreads = 256;

struct ParseResult {
  Options options;
  std::string error;    // a usage error: say it and exit with status 2
  std::string warning;  // say it on standard error and go on
};

// Reads argv. `personalFromEnvironment` is the value of LEXORN_PERSONAL
// and `threadsFromEnvironment` that of LEXORN_THREADS (nullptr when
// unset); -p and -j override them. LEXORN_THREADS counts in the default
// mode only; a bad value of it gives a warning and threads 0.
ParseResult parseOptions(int argc, char** argv, const char* personalFromEnvironment,
                         const char* threadsFromEnvironment = nullptr);

// True for the names of the dictionary that editors may ask for: hu,
// hu_HU, hu-HU, magyar, hungarian, in any case, with or without an
// encoding or modifier suffix (hu_HU.UTF-8, hu_HU@euro).
bool isHungarianDictionaryName(const std::string& name);

// The help text, listing every mode and option.
extern const char kHelpText[];

}  // namespace lexorn

#endif  // LEXORN_APP_OPTIONS_H_
