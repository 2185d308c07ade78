/*
 * Runs the checker over a text file and prints rejected words with their suggestions. runLexorn
 * feeds pieces from the reader to processLine, which cuts them into tokens; processToken skips or
 * joins these, and handleWord consults the seen words before the costlier check and search for
 * suggestions. A word held back for its trailing hyphen lives in the TextChecker, so it can join a
 * token from a later line.
 */
#include "app/driver.h"

#include <sys/stat.h>

#include <cstring>

#include "app/hyphenation.h"
#include "app/line_reader.h"
#include "app/word_delimiters.h"

namespace lexorn {

namespace {

constexpr char kBanner[] =
    "Lexorn 1.0 - spelling checker for Hungarian text\n";
constexpr char kUsage[] = "Usage: Lexorn <text filename>\n";

bool hasDigit(const char* token, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    if (token[i] >= '0' && token[i] <= '9') return true;
  }
  return false;
}

// Opens the text for reading; a directory counts as a file that cannot be
// opened.
std::FILE* openText(const char* name) {
  std::FILE* file = std::fopen(name, "r");
  if (file == nullptr) return nullptr;
  struct stat info;
  // Opening a directory for reading can succeed, so the type is checked on the open file.
  if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

}  // namespace

TextChecker::TextChecker(SpellChecker& checker, SeenWords& seen, std::FILE* out)
    : checker_(checker), seen_(seen), out_(out) {
  pendingHyphenWord_[0] = '\0';
  suggestions_.reserve(SpellChecker::kMaxSuggestions);
}

void TextChecker::processLine(char* line) {
  // Every maximal run of non-delimiters is a token; a delimiter right after
  // another one (or at the start) gives an empty token.
  char* start = line;
  long remaining = static_cast<long>(std::strlen(line));
  while (remaining > 0) {
    size_t n = 0;
    while (start[n] != '\0' && !isWordDelimiter(static_cast<unsigned char>(start[n]))) ++n;
    start[n] = '\0';
    // The extra 1 counts the delimiter or the final NUL. For "ab" the count goes from 2 to -1,
    // which stops the loop before start is read beyond the NUL.
    remaining -= static_cast<long>(n) + 1;
    processToken(start, n);
    start += n + 1;
  }
}

void TextChecker::processToken(char* token, size_t length) {
  // These tokens return before the pending word is touched, so "qq- 1990 ww" still gives "qq-ww".
  // The length test comes first because the others read token[0].
  if (length == 0 || hasDigit(token, length) || token[0] == '-') return;
  if (token[length - 1] == '-') {
    // Held back until the next word; a word pending before is dropped.
    std::memcpy(pendingHyphenWord_, token, length + 1);
    return;
  }
  if (pendingHyphenWord_[0] != '\0') {
    size_t pending = std::strlen(pendingHyphenWord_);
    size_t rest = length;
    // With 4001 bytes pending and a token of 200, 95 bytes are kept.
    if (pending + rest > kMaxJoinedWord) rest = kMaxJoinedWord - pending;
    std::memcpy(joined_, pendingHyphenWord_, pending);
    std::memcpy(joined_ + pending, token, rest);
    joined_[pending + rest] = '\0';
    handleWord(joined_);
  } else {
    handleWord(token);
  }
  pendingHyphenWord_[0] = '\0';
}

void TextChecker::handleWord(char* word) {
  if (seen_.contains(word)) return;
  if (checker_.checkWord(word)) {
    seen_.remember(word, 1);
    return;
  }
  int count = checker_.suggest(word, suggestions_);
  if (matchesDehyphenated(word, suggestions_)) {
    // The joined spelling is what gets remembered, not the hyphenated one.
    removeHyphens(word);
    seen_.remember(word, 1);
    return;
  }
  seen_.remember(word, 0);
  std::fputs(word, out_);
  std::fputc('\t', out_);
  for (int i = 0; i < count; ++i) {
    std::fputs(suggestions_[i].c_str(), out_);
    std::fputs(", ", out_);
  }
  std::fputc('\n', out_);
  suggestions_.clear();
}

int runLexorn(int argc, char** argv) {
  if (argc < 2) {
    std::fputs(kBanner, stderr);
    std::fputs(kUsage, stderr);
    return 1;
  }
  std::FILE* text = openText(argv[1]);
  if (text == nullptr) {
    std::fprintf(stderr, "Error - cannot open the %s\n", argv[1]);
    return 1;
  }
  static char outputBuffer[1 << 16];
  // The buffer is static because stdout keeps using it after this function returns.
  std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
  {
    // The inner block destroys the reader before its file is closed.
    SpellChecker checker;
    TextChecker textChecker(checker, processSeenWords(), stdout);
    LineReader reader(text);
    char piece[LineReader::kMaxPiece + 1];
    while (reader.next(piece) > 0) textChecker.processLine(piece);
  }
  std::fclose(text);
  std::fflush(stdout);
  return 0;
}

}  // namespace lexorn
