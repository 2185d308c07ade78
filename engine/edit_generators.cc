// The edit generators of the Suggester: candidates one edit away from the
// word (a TRY character inserted, neighbours swapped, a letter removed, a
// letter replaced by a TRY character) and the split into two words. Each
// changes one working copy of the word in place and undoes the change before
// it forms the next candidate.

#include <cstring>

#include "engine/suggester.h"
#include "util/alloc_hook.h"

namespace lexorn {

// Every insertion point from before the first letter to after the last, and
// at each point every TRY character in TRY order. Inserting next to an equal
// letter repeats a candidate; the duplicate test drops the repeat.
int Suggester::tryInsertedLetter(SuggestionList& list, const char* word,
                                 int count) {
  if (tryCount_ == 0) return count;
  const int length = static_cast<int>(std::strlen(word));
  // buffer = word with a gap at `point`; the gap moves right one step at a
  // time by pulling the next letter of the word in front of it.
  char buffer[kBufferSize];
  std::memcpy(buffer + 1, word, length + 1);
  for (int point = 0; point <= length; ++point) {
    for (char c : tryChars_) {
      buffer[point] = c;
      if (!offerCandidate(list, buffer, length + 1, &count)) return count;
    }
    buffer[point] = word[point];
  }
  return count;
}

// Each pair of neighbours exchanged, from the left. Equal neighbours give
// the word itself, which is checked like any other candidate.
int Suggester::trySwappedLetters(SuggestionList& list, const char* word,
                                 int count) {
  const int length = static_cast<int>(std::strlen(word));
  if (length < 2) return count;
  char buffer[kBufferSize];
  std::memcpy(buffer, word, length + 1);
  for (int p = 1; p < length; ++p) {
    buffer[p - 1] = word[p];
    buffer[p] = word[p - 1];
    if (!offerCandidate(list, buffer, length, &count)) return count;
    buffer[p - 1] = word[p - 1];
    buffer[p] = word[p];
  }
  return count;
}

// Each letter left out in turn, from the left.
int Suggester::tryRemovedLetter(SuggestionList& list, const char* word,
                                int count) {
  const int length = static_cast<int>(std::strlen(word));
  if (length < 2) return count;
  // buffer = word without the letter at p; moving to p + 1 puts the letter
  // at p back in the one place where it differs.
  char buffer[kBufferSize];
  std::memcpy(buffer, word + 1, length);
  for (int p = 0; p < length; ++p) {
    if (p > 0) buffer[p - 1] = word[p - 1];
    if (!offerCandidate(list, buffer, length - 1, &count)) return count;
  }
  return count;
}

// Each letter replaced by each TRY character that differs from it, letters
// from the left and characters in TRY order. Never proposes the word itself.
int Suggester::tryReplacedLetter(SuggestionList& list, const char* word,
                                 int count) {
  if (tryCount_ == 0) return count;
  const int length = static_cast<int>(std::strlen(word));
  char buffer[kBufferSize];
  std::memcpy(buffer, word, length + 1);
  for (int p = 0; p < length; ++p) {
    for (char c : tryChars_) {
      if (c == word[p]) continue;
      buffer[p] = c;
      if (!offerCandidate(list, buffer, length, &count)) return count;
    }
    buffer[p] = word[p];
  }
  return count;
}

// Each split into two non-empty words, from the left. Both parts must be
// acceptable. They are joined by a hyphen when three equal letters would
// meet at the split, or when both carry the compound flag and the first was
// found without suffix stripping (values 3 and 2 or 3); by a blank
// otherwise. There is no duplicate test here.
int Suggester::tryTwoWords(SuggestionList& list, const char* word,
                           int count) {
  const int length = static_cast<int>(std::strlen(word));
  if (length < 3) return count;
  // buffer = first part, separator slot, second part. The slot holds a NUL
  // while the parts are checked, so both are terminated strings in place.
  char buffer[kBufferSize];
  buffer[0] = word[0];
  std::memcpy(buffer + 2, word + 1, length);
  for (int k = 1; k < length; ++k) {
    if (k > 1) buffer[k - 1] = word[k - 1];
    buffer[k] = '\0';
    const CandidateVerdict first = checkCandidate(buffer, k);
    if (first == kNotAWord) continue;
    const CandidateVerdict second = checkCandidate(buffer + k + 1, length - k);
    if (second == kNotAWord) continue;

    const char seam = word[k - 1];
    const bool threeEqual =
        seam == word[k] &&
        ((k >= 2 && word[k - 2] == seam) || (k + 1 < length && word[k + 1] == seam));
    const bool bothCompound = first == kFoundCompounding && second >= kFoundAffixedCompounding;
    buffer[k] = threeEqual || bothCompound ? '-' : ' ';

    if (count >= maxSuggestions_) return count;
    if (!allocationAllowed()) return -1;
    list.emplace_back(buffer, length + 1);
    ++count;
  }
  return count;
}

}  // namespace lexorn
