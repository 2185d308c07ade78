#ifndef LEXORN_ENGINE_SUGGESTER_H_
#define LEXORN_ENGINE_SUGGESTER_H_

// NOTE: public interface used by SpellChecker; keep these signatures.

#include <string>
#include <vector>

namespace lexorn {

class AffixRules;

// The suggestions for one word, in the order in which they were accepted.
// The receiver owns the strings.
using SuggestionList = std::vector<std::string>;

class Suggester {
 public:
  // `tryChars` may be nullptr (no TRY line); `rules` may be nullptr (then
  // nothing is ever suggested). The suggester keeps its own copy of tryChars.
  Suggester(const char* tryChars, int maxSuggestions, AffixRules* rules);
  ~Suggester();
  Suggester(const Suggester&) = delete;
  Suggester& operator=(const Suggester&) = delete;

  // Runs up to two passes of the seven generators on `word` (1 to 99
  // bytes). Returns the count (0 to maxSuggestions) with `out` holding the
  // list, or -1 when memory ran out, with `out` empty.
  int generateSuggestions(const char* word, SuggestionList& out);

  // 0 not acceptable; 1, 2, 3 acceptable (see the implementation).
  int checkCandidate(const char* candidate, int length);

 private:
  // (implementation-defined)
};

}  // namespace lexorn

#endif  // LEXORN_ENGINE_SUGGESTER_H_
