#include "app/suggestion_workers.h"

#include <thread>

#include "app/dehyphenation.h"
#include "platform/standard_streams.h"

namespace lexorn {

SuggestionWorkers::SuggestionWorkers(SpellChecker& checker, std::string_view affixText,
                                     int threads)
    : engines_(threads < 1 ? 1 : threads) {
  // The engines parse what the checker parsed: any message of theirs was
  // said once already, when the checker was built.
  StandardErrorMuted muted;
  pool_ = std::make_unique<OrderedPool<RejectedWord>>(
      static_cast<int>(engines_.size()),
      [this, &checker, &affixText](int worker) {
        engines_[worker] = std::make_unique<SpellChecker>(checker, affixText);
      },
      [this](RejectedWord& word, int worker) {
        if (!word.suggest) return;
        word.count = engines_[worker]->suggest(word.checked.c_str(), word.suggestions);
        word.dehyphenated = matchesDehyphenated(word.word.c_str(), word.suggestions);
      });
}

int defaultThreadCount() {
  unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

}  // namespace lexorn
