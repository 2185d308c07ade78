#ifndef LEXORN_APP_WORD_SCANNER_H_
#define LEXORN_APP_WORD_SCANNER_H_

// Cuts text into the words that the default mode checks, and tells where
// each one stands, for the modes that point at words (list, report, pipe).
// The rules are the default mode's: tokens between word delimiters; tokens
// with a digit or a leading hyphen skipped; a token that ends in a hyphen
// and is the last of its line joined with the first word of the next line
// (when joining is on), else checked without its trailing hyphens; lines
// that read as UTF-8 converted to the dictionary's encoding. Unlike the
// default mode it remembers nothing: every occurrence is a word.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/charset.h"
#include "engine/text_conversion.h"
#include "engine/spell_checker.h"

namespace lexorn {

struct ScannedWord {
  char* word;              // NUL-terminated, in the dictionary's encoding
  size_t trailingHyphens;  // checked without these many trailing hyphens
  bool utf8;               // from a UTF-8 line: written back with the substitutions
  const Substitutions* substitutions;
  unsigned long line;      // 1-based line where the word starts
  size_t column;           // 0-based characters from the start of that line
};

class WordScanner {
 public:
  // Joined words are cut to this many bytes, as in the default mode.
  static constexpr size_t kMaxJoinedWord = 4096;

  enum class LineEncoding {
    kDetect,  // each line: UTF-8 when it reads as UTF-8, else 8-bit
    kUtf8,    // every valid UTF-8 line is UTF-8
    kBytes,   // every line is 8-bit
  };
  struct Options {
    LineEncoding encoding = LineEncoding::kDetect;
    bool joinAcrossLines = true;
  };
  using Sink = std::function<void(ScannedWord&)>;

  WordScanner(const Charset& charset, Options options, Sink sink);
  WordScanner(const WordScanner&) = delete;
  WordScanner& operator=(const WordScanner&) = delete;

  // Scans one piece of text of `length` bytes as LineReader gives them: a
  // NUL byte ends its text; a piece whose last byte is a line feed or a
  // carriage return ends its line. The piece may be cut up in place.
  void feed(char* piece, size_t length);

  // Forgets a word waiting for the next line (the end of the text).
  void reset();

 private:
  void scanTokens(char* text, size_t length, size_t columnBase);
  void processToken(char* token, size_t length, size_t column);
  void emitPendingAlone();

  const Charset& charset_;
  Options options_;
  Sink sink_;
  unsigned long line_ = 1;
  size_t lineColumns_ = 0;  // characters of the earlier pieces of this line
  bool lineIsUtf8_ = false;
  const char* text_ = nullptr;
  std::string converted_;
  Substitutions lineSubstitutions_;

  std::string pending_;  // a hyphen-ended token waiting for the next word
  bool pendingUtf8_ = false;
  Substitutions pendingSubstitutions_;
  unsigned long pendingLine_ = 0;
  size_t pendingColumn_ = 0;

  std::string word_;
  Substitutions wordSubstitutions_;
};

}  // namespace lexorn

#endif  // LEXORN_APP_WORD_SCANNER_H_
