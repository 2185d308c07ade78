#ifndef LEXORN_APP_SEEN_WORDS_H_
#define LEXORN_APP_SEEN_WORDS_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/mutex.h"

namespace lexorn {

// The words the driver has already handled in this run, so that a repeated
// word is neither checked nor reported again. Words are matched by their
// bytes: Alma and alma are two words, and a word may hold any byte, NUL
// included. Records are never dropped while the process runs.
//
// Every token of a text is looked up here first, so a lookup must be
// cheap: the records are open addressing over one flat array of small
// slots, and the words are kept back to back in one buffer.
class SeenWords {
 public:
  SeenWords() = default;
  SeenWords(const SeenWords&) = delete;
  SeenWords& operator=(const SeenWords&) = delete;

  // True when `word` has been remembered, whatever its result.
  bool contains(std::string_view word) const;

  // Remembers `word` with `result` (1 accepted, 0 reported). Returns false,
  // changing nothing, when memory runs out.
  bool remember(std::string_view word, int result);

  size_t size() const { return size_; }

 private:
  // A slot: the high half of the word's hash, and where its record starts
  // (0: empty), as recordAt() reads it.
  struct Slot {
    uint32_t tag;
    uint32_t at;
  };
  // Records are kept in blocks of kBlock bytes (a longer record in a block
  // of its own), which never move: a growing array would copy every record
  // and, while it did, need room for them twice. A slot's `at`, less one,
  // is the block's number times 2^16 plus the record's offset in it.
  static constexpr size_t kBlock = size_t{1} << 16;
  const char* recordAt(uint32_t at) const {
    const uint32_t r = at - 1;
    return blocks_[r >> 16].get() + (r & 0xffff);
  }
  char* recordAt(uint32_t at) { return const_cast<char*>(std::as_const(*this).recordAt(at)); }
  static uint64_t hashOf(std::string_view word);
  // The slot that holds `word`, or the empty slot where it would go.
  size_t find(std::string_view word, uint64_t hash) const;
  bool grow();

  // Records back to back: the word's length (4 bytes), its result (1
  // byte), its bytes.
  std::vector<std::unique_ptr<char[]>> blocks_;
  size_t blockUsed_ = 0;  // bytes taken in the last block
  size_t blockSize_ = 0;  // its size
  std::vector<Slot> slots_;  // a power of two of them, at most half full
  size_t size_ = 0;
  // Guards the records while one is added (the arrays may grow).
  Mutex mutex_;
};

// The process-wide memory: created before the driver runs and kept until
// the process exits. It holds nothing but memory, so it is never torn down.
SeenWords& processSeenWords();

}  // namespace lexorn

#endif  // LEXORN_APP_SEEN_WORDS_H_
