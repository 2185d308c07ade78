#include "app/suggestion_workers.h"

#include <thread>

#include "app/dehyphenation.h"

namespace lexorn {

SuggestionWorkers::SuggestionWorkers(SpellChecker& checker, int threads)
    : checker_(checker), engines_(threads < 1 ? 1 : threads) {
  // While the caller waits for a word, its thread makes suggestions too,
  // with the checker itself, which it does not use meanwhile.
  const int owner = static_cast<int>(engines_.size());
  pool_ = std::make_unique<OrderedPool<RejectedWord>>(
      owner,
      [this, &checker](int worker) {
        engines_[worker] = std::make_unique<SpellChecker>(checker);
      },
      [this, owner](RejectedWord& word, int worker) {
        if (!word.suggest) return;
        SpellChecker& engine = worker == owner ? checker_ : *engines_[worker];
        word.count = engine.suggest(word.checked.c_str(), word.suggestions);
        word.dehyphenated = matchesDehyphenated(word.word.c_str(), word.suggestions);
      },
      owner);
}

int defaultThreadCount() {
  unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

}  // namespace lexorn
