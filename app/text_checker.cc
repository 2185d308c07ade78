#include "app/text_checker.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "app/dehyphenation.h"
#include "app/line_reader.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/word_delimiters.h"
#include "platform/standard_streams.h"
#include "platform/text_file.h"

namespace lexorn {

namespace {

constexpr char kBanner[] = "Lexorn 1.0 - spelling checker for Hungarian text\n";
constexpr char kUsage[] = "Usage: Lexorn <text filename>\n";
constexpr char kVersion[] = "Lexorn 1.0\n";

// With worker threads, the rejected words in flight: beyond this many per
// thread the scan waits for the oldest, so that a text of nothing but
// misspellings is not held in memory whole.
constexpr size_t kPendingPerThread = 16;

bool hasDigit(const char* token, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    if (token[i] >= '0' && token[i] <= '9') return true;
  }
  return false;
}

// Opens the text for reading; a directory counts as a file that cannot be
// opened.
std::FILE* openText(const char* name) {
  std::FILE* file = openForReading(name);
  if (file == nullptr) return nullptr;
  struct stat info;
  if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

}  // namespace

TextChecker::TextChecker(SpellChecker& checker, SeenWords& seen, std::FILE* out, int threads)
    : checker_(checker),
      seen_(seen),
      out_(out),
      charset_(*charsetFor(checker.encodingName().c_str())),
      threads_(threads < 1 ? 1 : threads) {
  pendingHyphenWord_[0] = '\0';
  suggestions_.reserve(SpellChecker::kMaxSuggestions);
}

TextChecker::~TextChecker() = default;

void TextChecker::processLine(char* line, size_t length) {
  bool endsLine = length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r');
  length = std::strlen(line);  // a NUL byte ends the text
  lineIsUtf8 = readsAsUtf8(charset_, line, length);
  if (!lineIsUtf8) {
    scanTokens(line, length);
  } else {
    convertLineFromUtf8(charset_, line, length, &converted_, &lineSubstitutions_);
    scanTokens(converted_.data(), converted_.size());
  }
  if (endsLine) ++lineNumber_;
}

void TextChecker::scanTokens(char* text, size_t length) {
  // Every maximal run of non-delimiters is a token; a delimiter right after
  // another one (or at the start) gives an empty token. A converted line may
  // hold kUnmappableByte but no NUL, so the length is that of the text.
  lineStart_ = text;
  char* start = text;
  long remaining = static_cast<long>(length);
  while (remaining > 0) {
    size_t n = 0;
    while (n < static_cast<size_t>(remaining) &&
           !isWordDelimiter(static_cast<unsigned char>(start[n]))) {
      ++n;
    }
    start[n] = '\0';
    remaining -= static_cast<long>(n) + 1;
    processToken(start, n);
    start += n + 1;
  }
}

void TextChecker::processToken(char* token, size_t length) {
  if (length == 0) return;
  if (pendingHyphenWord_[0] != '\0' && pendingLine_ == lineNumber_) checkPendingAlone();
  if (hasDigit(token, length) || token[0] == '-') return;
  size_t offset = static_cast<size_t>(token - lineStart_);
  if (token[length - 1] == '-') {
    holdPending(token, length, offset);
    return;
  }
  wordSource_.substitutions.clear();
  char* word = token;
  size_t at = 0;
  if (pendingHyphenWord_[0] != '\0') {
    // Hyphenated across a line end: the two halves are one word.
    size_t pending = std::strlen(pendingHyphenWord_);
    size_t rest = length;
    if (pending + rest > kMaxJoinedWord) rest = kMaxJoinedWord - pending;
    std::memcpy(joined_, pendingHyphenWord_, pending);
    std::memcpy(joined_ + pending, token, rest);
    joined_[pending + rest] = '\0';
    word = joined_;
    at = pending;
    length = rest;
    wordSource_.substitutions = pendingSource_.substitutions;
    wordSource_.utf8 = pendingSource_.utf8 || lineIsUtf8;
  } else {
    wordSource_.utf8 = lineIsUtf8;
  }
  if (lineIsUtf8) {
    appendSubstitutions(lineSubstitutions_, offset, length, at, &wordSource_.substitutions);
  }
  handleWord(word, wordSource_);
  pendingHyphenWord_[0] = '\0';
}

// Holds a token that ends with a hyphen until the next token shows whether
// it ends its line; a word pending from an earlier line is dropped.
void TextChecker::holdPending(const char* token, size_t length, size_t offset) {
  std::memcpy(pendingHyphenWord_, token, length + 1);
  pendingLine_ = lineNumber_;
  pendingSource_.utf8 = lineIsUtf8;
  pendingSource_.substitutions.clear();
  if (lineIsUtf8) {
    appendSubstitutions(lineSubstitutions_, offset, length, 0, &pendingSource_.substitutions);
  }
}

// The pending word has a token behind it on its own line: it is the first
// half of a pair whose shared last part is left out ("kis- és nagy"), a
// word of its own, checked without its trailing hyphens.
void TextChecker::checkPendingAlone() {
  size_t length = std::strlen(pendingHyphenWord_);
  std::memcpy(joined_, pendingHyphenWord_, length + 1);
  pendingHyphenWord_[0] = '\0';
  size_t trailing = 0;
  while (trailing < length && joined_[length - 1 - trailing] == '-') ++trailing;
  handleWord(joined_, pendingSource_, trailing);
}

void TextChecker::handleWord(char* word, const Source& source, size_t trailingHyphens) {
  if (threads_ > 1) {
    handleWordInParallel(word, source, trailingHyphens);
    return;
  }
  if (source.utf8 && std::strchr(word, kUnmappableByte) != nullptr) {
    reportForeignWord(word, source);
    return;
  }
  if (seen_.contains(word)) return;
  const char* checked = word;
  if (trailingHyphens > 0) {
    stripped_.assign(word, std::strlen(word) - trailingHyphens);
    checked = stripped_.c_str();
  }
  if (checker_.checkWord(checked)) {
    seen_.remember(word, 1);
    return;
  }
  int count = checker_.suggest(checked, suggestions_);
  if (matchesDehyphenated(word, suggestions_)) {
    removeHyphens(word);
    seen_.remember(word, 1);
    return;
  }
  seen_.remember(word, 0);
  writeWord(word, source, suggestions_, count);
  suggestions_.clear();
}

// A word with a character that the dictionary's encoding cannot hold is
// unknown: it is reported once, as written, with no suggestions, and never
// reaches the checker (which might otherwise learn it or suggest a word
// that drops the character). It is remembered by its UTF-8 form, since
// different foreign characters share one byte in the converted word.
void TextChecker::reportForeignWord(const char* word, const Source& source) {
  convertWordToUtf8(charset_, word, source.substitutions, &utf8_);
  std::string key = std::string(word) + '\0' + utf8_;
  if (seen_.contains(key)) return;
  seen_.remember(key, 0);
  put(utf8_.c_str());
  put("\t\n");
}

// Writes `text` unless a write has failed before; remembers the first
// failure, so that the run can stop and say so.
void TextChecker::put(const char* text) {
  if (writeError_ != 0) return;
  if (std::fputs(text, out_) == EOF) writeError_ = errno != 0 ? errno : EIO;
}

void TextChecker::writeWord(const char* word, const Source& source,
                            const SuggestionList& suggestions, int count) {
  if (source.utf8) {
    static const Substitutions kNone;
    convertWordToUtf8(charset_, word, source.substitutions, &utf8_);
    put(utf8_.c_str());
    put("\t");
    for (int i = 0; i < count; ++i) {
      convertWordToUtf8(charset_, suggestions[i].c_str(), kNone, &utf8_);
      put(utf8_.c_str());
      put(", ");
    }
  } else {
    put(word);
    put("\t");
    for (int i = 0; i < count; ++i) {
      put(suggestions[i].c_str());
      put(", ");
    }
  }
  put("\n");
}

// What handleWord() does, with the suggestions made on worker threads. The
// memory of seen words must stand, for every word, as it would after all
// the earlier words: a rejected word without hyphens is remembered as it
// is whatever its suggestions, so it is remembered at once; a hyphenated
// one leaves either itself or its unhyphenated form, so a word equal to
// either waits until it is settled.
void TextChecker::handleWordInParallel(char* word, const Source& source,
                                       size_t trailingHyphens) {
  if (writeFailed()) return;  // nothing more will be written
  if (source.utf8 && std::strchr(word, kUnmappableByte) != nullptr) {
    convertWordToUtf8(charset_, word, source.substitutions, &utf8_);
    std::string key = std::string(word) + '\0' + utf8_;
    if (seen_.contains(key)) return;
    seen_.remember(key, 0);
    RejectedWord foreign;
    foreign.word = utf8_;
    foreign.suggest = false;
    submit(std::move(foreign));
    return;
  }
  if (!unsettled_.empty() && unsettled_.find(std::string_view(word)) != unsettled_.end()) {
    // A repeat of a hyphenated word still being suggested for. The first
    // one is either reported, and then the repeat is skipped, or accepted
    // by the hyphen test, and then the repeat is checked, rejected and
    // accepted the same way again: nothing is written and the memory of
    // seen words gains nothing new either way. Only a checker that would
    // take the repeat as a learning directive's new word must know which.
    if (hasHyphen(word) && !checker_.awaitsNewWord()) return;
    writeUntilSettled(word);
  }
  if (seen_.contains(word)) return;
  RejectedWord rejected;
  rejected.word = word;
  rejected.checked.assign(word, rejected.word.size() - trailingHyphens);
  // Learning changes the table that the workers read.
  if (checker_.mayLearn()) writeReady(true);
  if (checker_.checkWord(rejected.checked.c_str())) {
    seen_.remember(word, 1);
    return;
  }
  if (!hasHyphen(word)) {
    seen_.remember(word, 0);
  } else {
    ++unsettled_[rejected.word];
    ++unsettled_[withoutHyphens(rejected.word)];
  }
  rejected.source = source;
  submit(std::move(rejected));
}

// Hands a word to the workers (started now if this is the first), and
// writes what is ready.
void TextChecker::submit(RejectedWord word) {
  if (workers_ == nullptr && threads_ > 1) {
    // This thread is one of them: it helps while it waits.
    workers_ = std::make_unique<SuggestionWorkers>(checker_, threads_ - 1);
  }
  if (workers_ == nullptr) {
    // Nothing is pending: this word is the first to be suggested for.
    if (word.suggest) {
      word.count = checker_.suggest(word.checked.c_str(), word.suggestions);
      word.dehyphenated = matchesDehyphenated(word.word.c_str(), word.suggestions);
    }
    writeRejected(word);
    return;
  }
  workers_->submit(std::move(word));
  bool full = workers_->pending() >= kPendingPerThread * static_cast<size_t>(threads_);
  if (full) {
    std::optional<RejectedWord> oldest = workers_->take(true);
    if (oldest) writeRejected(*oldest);
  }
  writeReady(false);
}

// Writes the words handed back in order until `word` no longer waits for
// the outcome of a hyphenated word, and no further, so that the workers
// stay busy with the words behind it.
void TextChecker::writeUntilSettled(std::string_view word) {
  while (unsettled_.find(word) != unsettled_.end()) {
    std::optional<RejectedWord> oldest = workers_->take(true);
    if (!oldest) return;  // not reached: the hyphenated word is pending
    writeRejected(*oldest);
  }
}

// Writes the words handed back in order: those that are done, or with
// `wait` every pending one.
void TextChecker::writeReady(bool wait) {
  if (workers_ == nullptr) return;
  while (std::optional<RejectedWord> word = workers_->take(wait)) writeRejected(*word);
}

void TextChecker::writeRejected(RejectedWord& word) {
  if (!word.suggest) {
    put(word.word.c_str());
    put("\t\n");
    return;
  }
  if (hasHyphen(word.word.c_str())) {
    std::string plain = withoutHyphens(word.word);
    settle(word.word);
    settle(plain);
    if (word.dehyphenated) {
      seen_.remember(plain, 1);
      return;
    }
  } else if (word.dehyphenated) {
    seen_.remember(word.word, 1);
    return;
  }
  seen_.remember(word.word, 0);
  writeWord(word.word.c_str(), word.source, word.suggestions, word.count);
}

void TextChecker::settle(const std::string& key) {
  auto found = unsettled_.find(key);
  if (found != unsettled_.end() && --found->second == 0) unsettled_.erase(found);
}

void TextChecker::finish() {
  if (!writeFailed()) writeReady(true);
}

namespace {

// The name of the text in messages.
const char* textName(const char* name, bool fromStdin) {
  return fromStdin ? "standard input" : name;
}

// Says why the text could not be read to its end. Returns true when there
// was such a problem.
bool reportReadProblem(const LineReader& reader, const char* name) {
  switch (reader.problem()) {
    case LineReader::Problem::kNone:
      return false;
    case LineReader::Problem::kReadError:
      std::fprintf(stderr, "Error - cannot read the %s\n", name);
      return true;
    case LineReader::Problem::kNotText:
      std::fprintf(stderr, "Error - %s is not a text file\n", name);
      return true;
    case LineReader::Problem::kUtf16WithoutMark:
      std::fprintf(stderr,
                   "Error - %s looks like UTF-16 text without a byte-order mark; "
                   "save it as UTF-8 or with the mark\n",
                   name);
      return true;
  }
  return false;
}

void reportWriteError(int error) {
  std::fprintf(stderr, "lexorn: write error: %s\n", std::strerror(error));
}

}  // namespace

int runLexorn(int argc, char** argv) {
  reserveStandardStreams();
  ParseResult parsed =
      parseOptions(argc, argv, std::getenv("LEXORN_PERSONAL"), std::getenv("LEXORN_THREADS"));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "lexorn: %s\nTry 'lexorn --help' for the modes and options.\n",
                 parsed.error.c_str());
    return 2;
  }
  if (!parsed.warning.empty()) std::fprintf(stderr, "lexorn: %s\n", parsed.warning.c_str());
  const Options& cli = parsed.options;
  switch (cli.mode) {
    case Mode::kUsage:
      std::fputs(kBanner, stderr);
      std::fputs(kUsage, stderr);
      return 1;
    case Mode::kHelp:
      std::fputs(kBanner, stdout);
      std::fputs(kUsage, stdout);
      std::fputs(kHelpText, stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case Mode::kVersion:
      std::fputs(kVersion, stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case Mode::kCheck:
      break;
    default:
      return runOtherMode(cli);
  }
  const char* name = cli.operands[0].c_str();
  bool acceptBinary = cli.acceptBinary;
  bool fromStdin = std::strcmp(name, "-") == 0;
  std::FILE* text = fromStdin ? stdin : openText(name);
  if (text == nullptr) {
    std::fprintf(stderr, "Error - cannot open the %s\n", name);
    return 1;
  }
  static char outputBuffer[1 << 16];
  std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
  int status = 0;
  int writeError = 0;
  {
    // The checker and the text checker (with its worker threads and their
    // engines) hold nothing but memory once the text is done: they are
    // kept until the process exits rather than torn down, which would only
    // cost time. The idle workers end with the process.
    static SpellChecker* const keptChecker = new SpellChecker;
    SpellChecker& checker = *keptChecker;
    std::unique_ptr<PersonalList> personal = loadPersonalList(checker, cli);
    int threads = cli.threads > 0 ? cli.threads : std::min(defaultThreadCount(), kMaxThreads);
    static TextChecker* const keptTextChecker =
        new TextChecker(checker, processSeenWords(), stdout, threads);
    TextChecker& textChecker = *keptTextChecker;
    LineReader::Options options;
    options.charset = charsetFor(checker.encodingName().c_str());
    options.acceptBinary = acceptBinary;
    LineReader reader(text, options);
    char piece[LineReader::kMaxPiece + 1];
    size_t length;
    while (!textChecker.writeFailed() && (length = reader.next(piece)) > 0) {
      textChecker.processLine(piece, length);
    }
    textChecker.finish();
    writeError = textChecker.writeError();
    if (writeError == 0 && std::fflush(stdout) != 0) writeError = errno != 0 ? errno : EIO;
    if (writeError == 0 && reportReadProblem(reader, textName(name, fromStdin))) status = 1;
  }
  if (!fromStdin) std::fclose(text);
  if (writeError != 0) {
    reportWriteError(writeError);
    return 1;
  }
  return status;
}

}  // namespace lexorn
