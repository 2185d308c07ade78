/*
 * Turns the command line, with the two environment values the caller passes in, into a mode, its
 * operands and settings, and an error or warning text. The first argument, or the one after a
 * leading --binary, picks one of two readings: a short one that looks at that argument alone, or a
 * full one that goes through all the arguments and stops at the first error. The thread count from
 * the environment is looked at last, once the mode is known and no -j has set it. Nothing is
 * printed here; the texts go back to the caller in the result.
 */
#include "app/options.h"

#include <cctype>
#include <cstring>

namespace lexorn {

// The limits and names in this text are typed by hand: a change to kMaxThreads, the encodings or
// the dictionary names has to be repeated here. The end-to-end test looks for several of the
// options in it.
const char kHelpText[] =
    "\n"
    "Prints every misspelt word of the text once, followed by a tab and its\n"
    "suggested corrections, each followed by \", \".\n"
    "\n"
    "The text may be ISO 8859-2, Windows-1250 or UTF-8; UTF-8 is recognised\n"
    "line by line, and the words of a UTF-8 line are written in UTF-8.\n"
    "\n"
    "  -          read the text from standard input (a file called \"-\": ./-)\n"
    "  --binary   check a file even when it looks like binary data\n"
    "  -j N       run on N threads, 1 to 256: one reads and checks the text,\n"
    "             all of them make suggestions (default: the number in\n"
    "             LEXORN_THREADS, else one per core; a value there that is no\n"
    "             such number is said and passed over); the output is the\n"
    "             same whatever N\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Other modes:\n"
    "  lexorn -a [-d hu] [-p FILE] [-i ENC]\n"
    "             pipe mode for editors (the line protocol that Emacs's ispell\n"
    "             and flyspell speak); ENC is utf-8 (the default), iso-8859-2\n"
    "             or cp1250, also given as --encoding=ENC\n"
    "  lexorn -v, lexorn -vv\n"
    "             print the pipe protocol's version line and exit\n"
    "  lexorn -l [FILE...]\n"
    "             list every misspelt word of the files (or of standard input)\n"
    "             each time it occurs, one a line, without suggestions;\n"
    "             exit status 0\n"
    "  lexorn --report [--no-suggestions] FILE...\n"
    "             one line per misspelt word: FILE:LINE:COLUMN: WORD: s1, s2\n"
    "             (column in characters, from 1); exit status 0 when nothing\n"
    "             is misspelt, 1 when something is, 2 on a usage or read error\n"
    "  lexorn --explain WORD...\n"
    "             say for each word whether it is accepted and how: as a table\n"
    "             entry, as a stem with affixes, or as a compound of parts;\n"
    "             exit status 0 when every word is accepted, else 1\n"
    "\n"
    "Personal word list, in every mode:\n"
    "  -p FILE    read the personal word list FILE (default: the file named by\n"
    "             LEXORN_PERSONAL); one word a line, or word/model where the\n"
    "             word takes the endings of the known word model; UTF-8 or\n"
    "             ISO 8859-2. The pipe mode adds words to it and saves it.\n"
    "\n"
    "Accepted for editors, with no effect: -m, -B, -C, -S, -T<mode>; -d takes\n"
    "only the Hungarian dictionary (hu, hu_HU, magyar, hungarian).\n";

namespace {

// A text shorter than the prefix is simply unequal, since strncmp stops at its NUL.
bool startsWith(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// An empty text is refused, which is what keeps a bare "-j" from counting as one with its number
// attached. Signs and blanks are refused too.
bool allDigits(const char* text) {
  if (*text == '\0') return false;
  for (; *text != '\0'; ++text) {
    if (*text < '0' || *text > '9') return false;
  }
  return true;
}

// A number of threads, 1 to kMaxThreads; 0 when `text` is not one.
int parseThreads(const char* text) {
  if (!allDigits(text)) return 0;
  long value = 0;
  for (; *text != '\0'; ++text) {
    value = value * 10 + (*text - '0');
    // Checked after each digit, so the value is at most kMaxThreads before it is multiplied and a
    // long row of digits cannot overflow it. Leading zeros are harmless: "08" gives 8.
    if (value > kMaxThreads) return 0;
  }
  return static_cast<int>(value);
}

// -j with its number attached ("-j4").
bool isAttachedThreads(const char* arg) { return startsWith(arg, "-j") && allDigits(arg + 2); }

// Options that turn on the reading of the whole command line.
bool isNewOption(const char* arg) {
  // An argument that is not matched here goes to the short reading, where it is help, version or
  // the name of the text, even if it begins with a hyphen. The empty string is in the list so that
  // an empty first argument is dropped by the full reading instead of being taken as a file name.
  static const char* const kExact[] = {"-a", "-l", "--report", "--explain", "-v", "-vv",
                                       "-m", "-B", "-C", "-S", "--no-suggestions", "",
                                       "-p", "-d", "-i", "-j"};
  for (const char* option : kExact) {
    if (std::strcmp(arg, option) == 0) return true;
  }
  return startsWith(arg, "-T") || startsWith(arg, "--encoding=") || isAttachedThreads(arg);
}

// Hyphens, underscores and case do not matter: "ISO-8859-2" becomes "iso88592" and "UTF_8" becomes
// "utf8". An unknown name returns false and leaves *encoding as it was.
bool parseEncoding(const std::string& name, PipeEncoding* encoding) {
  std::string key;
  for (char c : name) {
    if (c != '-' && c != '_') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (key == "utf8") {
    *encoding = PipeEncoding::kUtf8;
  } else if (key == "iso88592" || key == "latin2") {
    *encoding = PipeEncoding::kIso88592;
  } else if (key == "cp1250" || key == "windows1250") {
    *encoding = PipeEncoding::kCp1250;
  } else {
    return false;
  }
  return true;
}

}  // namespace

// Takes locale names as well: everything from the first "." or "@" is cut off and a hyphen counts
// as an underscore, so "hu-HU.UTF-8" is compared as "hu_hu".
bool isHungarianDictionaryName(const std::string& name) {
  std::string key;
  for (char c : name) {
    if (c == '.' || c == '@') break;
    key += c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key == "hu" || key == "hu_hu" || key == "magyar" || key == "hungarian";
}

namespace {

// parseOptions() without LEXORN_THREADS.
ParseResult parseArguments(int argc, char** argv, const char* personalFromEnvironment) {
  ParseResult result;
  Options& options = result.options;
  // Set before any argument is read, so that a later -p replaces it. An empty variable counts as
  // unset.
  if (personalFromEnvironment != nullptr && personalFromEnvironment[0] != '\0') {
    options.hasPersonal = true;
    options.personalPath = personalFromEnvironment;
  }
  int first = 1;
  // Stepping over a leading --binary lets the next argument choose the reading: "--binary
  // text.txt" stays with the short one. With nothing behind it, the result is the usage.
  if (argc >= 2 && std::strcmp(argv[1], "--binary") == 0) {
    options.acceptBinary = true;
    first = 2;
  }
  if (argc <= first) return result;  // kUsage
  // The short reading ends here after one argument; whatever follows it is not looked at, so
  // options have to come before the file name.
  if (!isNewOption(argv[first])) {
    const char* name = argv[first];
    if (std::strcmp(name, "--help") == 0) {
      options.mode = Mode::kHelp;
    } else if (std::strcmp(name, "--version") == 0) {
      options.mode = Mode::kVersion;
    } else {
      options.mode = Mode::kCheck;
      options.operands.push_back(name);
    }
    return result;
  }

  options.legacy = false;
  bool modeGiven = false;
  auto setMode = [&](Mode mode, const char* arg) {
    // Repeating a mode is allowed, so "-v -vv" passes, while "-a -l" is an error that names -l.
    // The return leaves only the lambda; the loop below ends because the error is set.
    if (modeGiven && options.mode != mode) {
      result.error = std::string("more than one mode given (") + arg + ")";
      return;
    }
    modeGiven = true;
    options.mode = mode;
  };
  // The value of an option given as "-x VALUE".
  auto valueOf = [&](int* i, const char* option) -> const char* {
    // Moves the caller's index on to the value, so the loop does not read it again as an argument.
    // The value is taken even if it begins with a hyphen. A null return means that the error is
    // already set.
    if (*i + 1 >= argc) {
      result.error = std::string("option ") + option + " needs a value";
      return nullptr;
    }
    return argv[++*i];
  };
  bool onlyOperands = false;
  for (int i = first; i < argc && result.error.empty(); ++i) {
    const char* arg = argv[i];
    // A lone "-" is an operand, standing for standard input. An empty argument also lands here, as
    // its first character is not a hyphen, and is dropped.
    if (onlyOperands || arg[0] != '-' || std::strcmp(arg, "-") == 0) {
      if (arg[0] != '\0') options.operands.push_back(arg);
      continue;
    }
    if (std::strcmp(arg, "--") == 0) {
      onlyOperands = true;
    } else if (std::strcmp(arg, "-a") == 0) {
      setMode(Mode::kPipe, arg);
    } else if (std::strcmp(arg, "-l") == 0) {
      setMode(Mode::kList, arg);
    } else if (std::strcmp(arg, "--report") == 0) {
      setMode(Mode::kReport, arg);
    } else if (std::strcmp(arg, "--explain") == 0) {
      // Since all that follows is taken as words, options such as -p have to stand before
      // --explain.
      setMode(Mode::kExplain, arg);
      onlyOperands = true;  // words may begin with a hyphen
    } else if (std::strcmp(arg, "-v") == 0 || std::strcmp(arg, "-vv") == 0) {
      setMode(Mode::kPipeVersion, arg);
    } else if (std::strcmp(arg, "--help") == 0) {
      setMode(Mode::kHelp, arg);
    } else if (std::strcmp(arg, "--version") == 0) {
      setMode(Mode::kVersion, arg);
    } else if (std::strcmp(arg, "--binary") == 0) {
      options.acceptBinary = true;
    } else if (std::strcmp(arg, "--no-suggestions") == 0) {
      options.suggestions = false;
    } else if (std::strcmp(arg, "-m") == 0 || std::strcmp(arg, "-B") == 0 ||
               std::strcmp(arg, "-C") == 0 || std::strcmp(arg, "-S") == 0 ||
               startsWith(arg, "-T")) {
      // Editors' settings of word forms and text modes: no effect here.
    } else if (std::strcmp(arg, "-d") == 0) {
      // The name is only checked, not kept, as there is a single dictionary to choose.
      const char* name = valueOf(&i, "-d");
      if (name != nullptr && !isHungarianDictionaryName(name)) {
        result.error = std::string("no dictionary called \"") + name +
                       "\": Lexorn checks Hungarian only (-d hu)";
      }
    } else if (std::strcmp(arg, "-p") == 0) {
      const char* path = valueOf(&i, "-p");
      if (path != nullptr) {
        // An empty path turns the personal list off for this run, including one named by the
        // environment.
        options.hasPersonal = path[0] != '\0';
        options.personalPath = path;
      }
    } else if (std::strcmp(arg, "-j") == 0 || isAttachedThreads(arg)) {
      // In "-j4" the third character is the digit and the value starts there; in "-j" it is the
      // NUL, so the next argument is the value.
      const char* value = arg[2] == '\0' ? valueOf(&i, "-j") : arg + 2;
      if (value != nullptr) {
        options.threads = parseThreads(value);
        // A thread count of 0 means "not given" to parseOptions(), so "-j 0" has to be stopped
        // here rather than pass for no -j at all.
        if (options.threads == 0) {
          result.error = std::string("-j takes a number of threads from 1 to ") +
                         std::to_string(kMaxThreads) + ", not \"" + value + "\"";
        }
      }
    } else if (std::strcmp(arg, "-i") == 0 || startsWith(arg, "--encoding=")) {
      // The second character tells the two forms apart: "i" in "-i", a hyphen in "--encoding=".
      const char* name = arg[1] == 'i' ? valueOf(&i, "-i") : arg + std::strlen("--encoding=");
      if (name != nullptr && !parseEncoding(name, &options.encoding)) {
        result.error = std::string("unknown encoding \"") + name +
                       "\" (utf-8, iso-8859-2 or cp1250)";
      }
    } else {
      result.error = std::string("unknown option ") + arg;
    }
  }
  // The checks below would overwrite the first error: a "-p" with no value would be reported as a
  // missing text file.
  if (!result.error.empty()) return result;
  // Options alone, as in "-p FILE text.txt", mean the default mode. The list mode is not checked
  // for operands, because without files it reads standard input.
  if (!modeGiven) {
    options.mode = Mode::kCheck;
    if (options.operands.empty()) result.error = "no text file given";
  } else if ((options.mode == Mode::kReport || options.mode == Mode::kExplain) &&
             options.operands.empty()) {
    result.error = options.mode == Mode::kReport ? "--report needs at least one file"
                                                 : "--explain needs at least one word";
  } else if (options.mode == Mode::kPipe && !options.operands.empty()) {
    result.error = "the pipe mode reads standard input only";
  }
  return result;
}

}  // namespace

ParseResult parseOptions(int argc, char** argv, const char* personalFromEnvironment,
                         const char* threadsFromEnvironment) {
  ParseResult result = parseArguments(argc, argv, personalFromEnvironment);
  // Only the default mode makes suggestions on threads; a value that is
  // no number of threads is said and passed over, since a variable set
  // once for all runs should not stop a check (nor break an editor's pipe).
  Options& options = result.options;
  // An explicit -j wins, and then the variable is not even parsed, so a bad value in it gives no
  // warning.
  if (!result.error.empty() || options.mode != Mode::kCheck || options.threads != 0 ||
      threadsFromEnvironment == nullptr || threadsFromEnvironment[0] == '\0') {
    return result;
  }
  options.threads = parseThreads(threadsFromEnvironment);
  // The count stays 0, which stands for one thread per core, and the text goes into the warning
  // instead of the error so that the run goes on.
  if (options.threads == 0) {
    result.warning = std::string("LEXORN_THREADS is \"") + threadsFromEnvironment +
                     "\", not a number of threads from 1 to " + std::to_string(kMaxThreads) +
                     "; using one thread per core";
  }
  return result;
}

}  // namespace lexorn
