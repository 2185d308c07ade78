#ifndef LEXORN_APP_DEHYPHENATION_H_
#define LEXORN_APP_DEHYPHENATION_H_

#include <string>

#include "engine/suggester.h"

namespace lexorn {

// Replaces, in place, every occurrence of `find` in `text` by
// `replacement`, left to right, never searching inserted text again.
// Nothing happens when any argument is absent or `text` or `find` is empty.
// The caller guarantees room when the replacement is longer than `find`.
void replaceAll(char* text, const char* find, const char* replacement);

// Removes every soft hyphen (0xAD) and then every hyphen-minus from `word`
// in place.
void removeHyphens(char* word);

// True when `word` has a soft hyphen or a hyphen-minus sign.
bool hasHyphen(const char* word);

// `word` without its soft hyphens and hyphen-minus signs.
std::string withoutHyphens(std::string word);

// True when `word` without its soft hyphens and hyphen-minus signs equals
// one of its suggestions (byte for byte), i.e. the word is only a
// hyphenated spelling of a suggested word. The list is released (emptied)
// on a match and left alone otherwise.
bool matchesDehyphenated(const char* word, SuggestionList& suggestions);

}  // namespace lexorn

#endif  // LEXORN_APP_DEHYPHENATION_H_
