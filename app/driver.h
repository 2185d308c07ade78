#ifndef LEXORN_APP_DRIVER_H_
#define LEXORN_APP_DRIVER_H_

#include <cstddef>
#include <cstdio>

#include "app/seen_words.h"
#include "engine/spell_checker.h"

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
class TextChecker {
 public:
  // Joined words are cut to this many bytes.
  static constexpr size_t kMaxJoinedWord = 4096;

  TextChecker(SpellChecker& checker, SeenWords& seen, std::FILE* out);
  TextChecker(const TextChecker&) = delete;
  TextChecker& operator=(const TextChecker&) = delete;

  // Scans one piece of text (NUL-terminated; it is cut up in place).
  void processLine(char* line);

 private:
  void processToken(char* token, size_t length);
  void handleWord(char* word);

  SpellChecker& checker_;
  SeenWords& seen_;
  std::FILE* out_;
  char pendingHyphenWord_[kMaxJoinedWord + 1];
  char joined_[kMaxJoinedWord + 1];
  SuggestionList suggestions_;
};

// The program: `lexorn <text file>`. Returns the exit status.
int runLexorn(int argc, char** argv);

}  // namespace lexorn

#endif  // LEXORN_APP_DRIVER_H_
