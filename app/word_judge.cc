/*
 * Judges a word by the cheapest test first: encoding, then dictionary, and only then suggestions,
 * which also settle whether a hyphenated spelling passes.
 */
#include "app/word_judge.h"

#include <cstring>

#include "app/dehyphenation.h"
#include "engine/text_conversion.h"

namespace lexorn {

// Keeps a reference, so the checker must outlive the judge.
WordJudge::WordJudge(SpellChecker& checker)
    : checker_(checker), charset_(*charsetFor(checker.encodingName().c_str())) {}

bool WordJudge::judge(const ScannedWord& word, bool wantSuggestions,
                      SuggestionList* suggestions) {
  suggestions->clear();
  if (word.utf8 && std::strchr(word.word, kUnmappableByte) != nullptr) return false;
  // "alma-" with one trailing hyphen is checked as "alma"; the copy leaves word.word whole for the
  // hyphen test.
  checked_.assign(word.word, std::strlen(word.word) - word.trailingHyphens);
  if (checker_.checkWord(checked_.c_str())) return true;
  // The hyphen test needs the suggestions; only a word with a hyphen or a
  // soft hyphen can pass it.
  bool hyphenated = hasHyphen(word.word);
  if (!wantSuggestions && !hyphenated) return false;
  int count = checker_.suggest(checked_.c_str(), *suggestions);
  if (count <= 0) suggestions->clear();
  // With "almafa" among its suggestions, "alma-fa" is accepted here.
  if (matchesDehyphenated(word.word, *suggestions)) {
    suggestions->clear();
    return true;
  }
  // These were made only for the hyphen test.
  if (!wantSuggestions) suggestions->clear();
  return false;
}

std::string WordJudge::textOf(const ScannedWord& word) const {
  if (!word.utf8) return word.word;
  std::string out;
  convertWordToUtf8(charset_, word.word, *word.substitutions, &out);
  return out;
}

std::string WordJudge::textOf(const std::string& dictionaryWord, bool utf8) const {
  if (!utf8) return dictionaryWord;
  // Dictionary words don't come from the text, so they have no substitutions to restore.
  static const Substitutions kNone;
  std::string out;
  convertWordToUtf8(charset_, dictionaryWord.c_str(), kNone, &out);
  return out;
}

}  // namespace lexorn
