#ifndef LEXORN_ENGINE_SUGGESTER_H_
#define LEXORN_ENGINE_SUGGESTER_H_

#include <string>
#include <vector>

#include "util/word_limits.h"

namespace lexorn {

class AffixRules;
struct AccentPair;

// The suggestions for one word, in the order in which they were accepted.
// The receiver owns the strings.
using SuggestionList = std::vector<std::string>;

// Makes corrections for a rejected word. Candidates come from seven
// generators called in a fixed order: the REP table, the ACCENT pair, a TRY
// character inserted, two neighbours swapped, a letter removed, a letter
// replaced by a TRY character, and the word split in two. A candidate that is
// not yet in the list and that checkCandidate() accepts is stored; the first
// accepted candidates fill the list, and nothing is re-ordered afterwards.
//
// A run is two passes at most: the second, in which candidates that only
// compound analysis accepts also count, runs only when the first found
// nothing. Not re-entrant: the pass number lives in the object, and every
// candidate check changes the last-match state of the AffixRules.
//
// Candidates are formed in fixed stack buffers; memory is allocated only for
// the list and for the copies of accepted candidates.
class Suggester {
 public:
  // Words longer than this get no suggestions.
  static constexpr int kMaxWordLength = kMaxSuggestedWordLength;

  // `tryChars` may be nullptr (no TRY line); `rules` may be nullptr (then
  // nothing is ever suggested). The suggester keeps its own copy of tryChars.
  Suggester(const char* tryChars, int maxSuggestions, AffixRules* rules);
  ~Suggester();
  Suggester(const Suggester&) = delete;
  Suggester& operator=(const Suggester&) = delete;

  // Runs up to two passes of the seven generators on `word` (1 to 99
  // bytes). Returns the count (0 to maxSuggestions) with `out` holding the
  // list, or -1 when memory ran out, with `out` empty.
  // An empty word, or one longer than kMaxWordLength, gets an empty list.
  int generateSuggestions(const char* word, SuggestionList& out);

  // What checkCandidate() finds out about a candidate. The values are
  // ordered: a verdict of kFoundAffixedCompounding or more means the word
  // may stand in a compound.
  enum CandidateVerdict : int {
    // Not acceptable (a listed word that is forbidden included).
    kNotAWord = 0,
    // Found, and either the entry lacks the COMPOUNDFLAG or none is set.
    kFoundWord = 1,
    // Found only through affix stripping, with the COMPOUNDFLAG.
    kFoundAffixedCompounding = 2,
    // Found as written or through a prefix, with the COMPOUNDFLAG; or, in
    // the second pass only, not found but a two-part compound.
    kFoundCompounding = 3,
  };

  // Whether `candidate` (NUL-terminated, `length` bytes) is a word.
  CandidateVerdict checkCandidate(const char* candidate, int length);

  // Test hook: with shortcuts off, every candidate check runs every search
  // in full. Results are the same either way.
  void setShortcutsForTesting(bool enabled) { shortcutsEnabled_ = enabled; }

 private:
  // checkCandidate(); `failedBefore` says that the first pass of this run
  // checked the same candidate and refused it, so its table and affix
  // searches need not run again.
  CandidateVerdict checkCandidate(const char* candidate, int length, bool failedBefore);

  // Size of every working buffer: room for the longest candidate (a word of
  // kMaxWordLength with one letter inserted, or split by a separator), its
  // terminator, and slack.
  static constexpr int kBufferSize = kWordBufferSize;
  // The longest candidate formed: only insertion and the two-word split
  // reach it, from a word of kMaxWordLength.
  static constexpr int kLongestCandidate = kMaxWordLength + 1;

  // Applies the acceptance steps to one candidate: drop a duplicate of a
  // stored suggestion, drop what checkCandidate() refuses, stop at a full
  // list, else store a copy. Returns false when the generator must return
  // *count at once (list full, or *count set to -1 because memory ran out).
  bool offerCandidate(SuggestionList& list, const char* candidate, int length,
                      int* count);

  // One pass over the seven generators, starting from `count`.
  int runPass(SuggestionList& list, const char* word, int count);

  // The generators. Each takes the list being filled, the word and the
  // number of strings in the list, and returns the new number, or -1 when a
  // copy could not be allocated. None releases anything.
  int tryReplacementTable(SuggestionList& list, const char* word, int count);
  int tryAccentTable(SuggestionList& list, const char* word, int count);
  int tryInsertedLetter(SuggestionList& list, const char* word, int count);
  int trySwappedLetters(SuggestionList& list, const char* word, int count);
  int tryRemovedLetter(SuggestionList& list, const char* word, int count);
  int tryReplacedLetter(SuggestionList& list, const char* word, int count);
  int tryTwoWords(SuggestionList& list, const char* word, int count);

  // The recursive step of tryAccentTable(): varies the letters of `buffer`
  // (`length` bytes) from `position` on, at most five of them in all.
  int varyAccents(SuggestionList& list, const AccentPair& pair, char* buffer,
                  int length, int count, int position, int depth);

  std::string tryChars_;  // empty when there is no TRY line
  int tryCount_ = 0;
  AffixRules* rules_ = nullptr;  // not owned
  int maxSuggestions_ = 0;
  int pass_ = 0;  // 0 in the first pass of a run, 1 in the second
  bool shortcutsEnabled_ = true;
};

}  // namespace lexorn

#endif  // LEXORN_ENGINE_SUGGESTER_H_
