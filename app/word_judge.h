#ifndef LEXORN_APP_WORD_JUDGE_H_
#define LEXORN_APP_WORD_JUDGE_H_

// The default mode's decision for one scanned word, without its memory of
// seen words: a word with a character the dictionary's encoding cannot
// hold is rejected unchecked; otherwise the checker decides (on the word
// without the trailing hyphens the scanner counted), and a rejected word
// that is only a hyphenated spelling of one of its suggestions counts as
// accepted. Also writes words and suggestions back in the text's encoding.

#include <string>

#include "app/word_scanner.h"
#include "engine/charset.h"
#include "engine/spell_checker.h"

namespace lexorn {

class WordJudge {
 public:
  explicit WordJudge(SpellChecker& checker);

  // True when the word is accepted. For a rejected word *suggestions holds
  // its suggestions when `wantSuggestions` (else it is empty). The word
  // itself is never changed.
  bool judge(const ScannedWord& word, bool wantSuggestions, SuggestionList* suggestions);

  // The word as it stands in the text (UTF-8 for a UTF-8 line).
  std::string textOf(const ScannedWord& word) const;
  // A suggestion or root for a word of a UTF-8 line, or as it is.
  std::string textOf(const std::string& dictionaryWord, bool utf8) const;

  SpellChecker& checker() { return checker_; }
  const Charset& charset() const { return charset_; }

 private:
  SpellChecker& checker_;
  const Charset& charset_;
  std::string checked_;
};

}  // namespace lexorn

#endif  // LEXORN_APP_WORD_JUDGE_H_
