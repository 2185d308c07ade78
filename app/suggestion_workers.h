#ifndef LEXORN_APP_SUGGESTION_WORKERS_H_
#define LEXORN_APP_SUGGESTION_WORKERS_H_

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/spell_checker.h"
#include "engine/text_conversion.h"
#include "util/ordered_pool.h"

namespace lexorn {

// Where a word of the text came from, for writing it back: whether its
// line was UTF-8, and what the conversion of the line substituted within
// the word (offsets from the word's start).
struct WordSource {
  bool utf8 = false;
  Substitutions substitutions;
};

// A word the checker rejected, on its way to the output.
struct RejectedWord {
  std::string word;     // as scanned; a word joined across lines joined
  std::string checked;  // what the checker judged: without trailing hyphens
  WordSource source;
  // False for a word that is reported as it stands, with no suggestions
  // (one with a character the dictionary cannot hold): `word` is then the
  // UTF-8 text to write.
  bool suggest = true;

  // Filled in on a worker thread.
  int count = 0;                // as SpellChecker::suggest() returned it
  SuggestionList suggestions;   // empty when the hyphen test passed
  bool dehyphenated = false;    // the word without hyphens is a suggestion
};

// Makes the suggestions for rejected words on worker threads and hands the
// words back in the order they were given. Each thread has an engine of
// its own (affix searcher and suggester, whose last-match state and caches
// must not be shared), built on the checker's word table and affix tables,
// which it shares: the caller must not let the checker change the table
// (learn a word) while any word is pending.
class SuggestionWorkers {
 public:
  // Starts `threads` threads and builds their engines over the checker's
  // tables; returns once every engine is there.
  SuggestionWorkers(SpellChecker& checker, int threads);
  SuggestionWorkers(const SuggestionWorkers&) = delete;
  SuggestionWorkers& operator=(const SuggestionWorkers&) = delete;

  void submit(RejectedWord word) { pool_->submit(std::move(word)); }

  // The oldest word not yet taken back, with its suggestions; see
  // OrderedPool::take(). While it waits, the calling thread makes
  // suggestions for queued words with the checker: it must not be in the
  // middle of a checker call.
  std::optional<RejectedWord> take(bool wait) { return pool_->take(wait); }

  size_t pending() const { return pool_->pending(); }
  int threadCount() const { return pool_->threadCount(); }

 private:
  SpellChecker& checker_;  // the caller's engine, while it waits
  // One per thread, used by that thread only.
  std::vector<std::unique_ptr<SpellChecker>> engines_;
  std::unique_ptr<OrderedPool<RejectedWord>> pool_;
};

// The number of threads when none is asked for: the machine's cores, at
// least 1.
int defaultThreadCount();

}  // namespace lexorn

#endif  // LEXORN_APP_SUGGESTION_WORKERS_H_
