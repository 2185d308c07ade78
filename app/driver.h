#ifndef LEXORN_APP_DRIVER_H_
#define LEXORN_APP_DRIVER_H_

#include <cstddef>
#include <cstdio>
#include <string>

#include "app/seen_words.h"
#include "engine/charset.h"
#include "engine/spell_checker.h"
#include "engine/text_conversion.h"

namespace lexorn {

// Cuts lines of a text into words and reports the misspelt ones.
//
// Tokens are the runs of bytes between word delimiters. Empty tokens,
// tokens with a digit and tokens that begin with a hyphen are skipped; a
// token that ends with a hyphen waits to be joined with the next word
// ("alma-" + "fa" is checked as "alma-fa"). Every new word goes to the
// checker once; each rejected one is written as
//   word TAB suggestion ", " suggestion ", " ... LF
// unless it is only a hyphenated spelling of one of its suggestions.
//
// A line that is valid UTF-8 with at least one multi-byte character is
// converted to the dictionary's encoding before it is cut, and its words are
// written back in UTF-8; every other line is taken byte for byte.
class TextChecker {
 public:
  // Joined words are cut to this many bytes.
  static constexpr size_t kMaxJoinedWord = 4096;

  TextChecker(SpellChecker& checker, SeenWords& seen, std::FILE* out);
  TextChecker(const TextChecker&) = delete;
  TextChecker& operator=(const TextChecker&) = delete;

  // Scans one piece of text of `length` bytes (NUL-terminated; it may be
  // cut up in place). A NUL byte ends the piece's text.
  void processLine(char* line, size_t length);

 private:
  // Where the words being cut come from, for writing them back.
  struct Source {
    bool utf8 = false;
    Substitutions substitutions;  // of the word (offsets from its start)
  };

  void scanTokens(char* text, size_t length);
  void processToken(char* token, size_t length);
  void handleWord(char* word, const Source& source);
  void reportForeignWord(const char* word, const Source& source);
  void writeWord(const char* word, const Source& source, int count);

  SpellChecker& checker_;
  SeenWords& seen_;
  std::FILE* out_;
  const Charset& charset_;

  // The line being cut, when it was converted from UTF-8.
  const char* lineStart_ = nullptr;
  bool lineIsUtf8 = false;
  Substitutions lineSubstitutions_;
  std::string converted_;

  char pendingHyphenWord_[kMaxJoinedWord + 1];
  Source pendingSource_;
  char joined_[kMaxJoinedWord + 1];
  Source wordSource_;
  SuggestionList suggestions_;
  std::string utf8_;
};

// The program: `lexorn <text file>`, `lexorn -` for standard input,
// `lexorn --help`, `lexorn --version`. Returns the exit status.
int runLexorn(int argc, char** argv);

}  // namespace lexorn

#endif  // LEXORN_APP_DRIVER_H_
