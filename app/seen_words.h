#ifndef LEXORN_APP_SEEN_WORDS_H_
#define LEXORN_APP_SEEN_WORDS_H_

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/mutex.h"

namespace lexorn {

// The words the driver has already handled in this run, so that a repeated
// word is neither checked nor reported again. Words are matched by their
// bytes: Alma and alma are two words. Records are never dropped while the
// process runs.
class SeenWords {
 public:
  SeenWords() = default;
  ~SeenWords();
  SeenWords(const SeenWords&) = delete;
  SeenWords& operator=(const SeenWords&) = delete;

  // True when `word` has been remembered, whatever its result.
  bool contains(std::string_view word) const;

  // Remembers `word` with `result` (1 accepted, 0 reported). Returns false,
  // changing nothing, when memory runs out.
  bool remember(std::string_view word, int result);

  size_t size() const { return records_.size(); }

 private:
  struct BytesHash {
    using is_transparent = void;
    size_t operator()(std::string_view word) const {
      return std::hash<std::string_view>{}(word);
    }
  };
  // Keyed by the word's bytes; the value is the result of the last record.
  std::unordered_map<std::string, int, BytesHash, std::equal_to<>> records_;
  // Guards records_ while a record is added (the table may grow) and while
  // it is cleared at teardown.
  Mutex mutex_;
};

// The process-wide memory: created before the driver runs, torn down at
// process exit, whatever the exit status.
SeenWords& processSeenWords();

}  // namespace lexorn

#endif  // LEXORN_APP_SEEN_WORDS_H_
