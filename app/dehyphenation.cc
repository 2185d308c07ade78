/*
 * Hyphens are removed by replacing them with an empty string inside the NUL-terminated buffer, and
 * a word is matched against its suggestions through a copy stripped that way.
 */
#include "app/dehyphenation.h"

#include <cstring>
#include <string>

namespace lexorn {

void replaceAll(char* text, const char* find, const char* replacement) {
  if (text == nullptr || find == nullptr || replacement == nullptr) return;
  if (*text == '\0' || *find == '\0') return;
  size_t findLength = std::strlen(find);
  size_t replacementLength = std::strlen(replacement);
  char* cursor = text;
  while ((cursor = std::strstr(cursor, find)) != nullptr) {
    // Removing "-" from "al-ma" moves three bytes, "ma" and the NUL, from offset 3 to 2.
    if (findLength != replacementLength) {
      // Move the rest of the text, with its NUL, to close or open the gap.
      std::memmove(cursor + replacementLength, cursor + findLength,
                   std::strlen(cursor + findLength) + 1);
    }
    std::memcpy(cursor, replacement, replacementLength);
    // Stepping past the inserted text keeps "a" to "aa" from looping forever.
    cursor += replacementLength;
  }
}

void removeHyphens(char* word) {
  replaceAll(word, "\xAD", "");
  replaceAll(word, "-", "");
}

bool hasHyphen(const char* word) { return std::strpbrk(word, "-\xAD") != nullptr; }

std::string withoutHyphens(std::string word) {
  removeHyphens(word.data());
  // The removal leaves size() unchanged, so without this cut the == in matchesDehyphenated would
  // fail.
  word.resize(std::strlen(word.c_str()));
  return word;
}

bool matchesDehyphenated(const char* word, SuggestionList& suggestions) {
  const std::string joined = withoutHyphens(word);
  for (const std::string& suggestion : suggestions) {
    if (suggestion == joined) {
      // Clearing ends the life of `suggestion`, so the loop must not continue.
      suggestions.clear();
      return true;
    }
  }
  return false;
}

}  // namespace lexorn
