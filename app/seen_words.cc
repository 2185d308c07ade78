/*
 * Keeps a hash table of words, each with a one-byte result, in memory that only grows. The bytes
 * of a word lie in a record inside large blocks, while the table holds small slots that point to
 * records. Both lookup and insertion go through one probe, and growing the table moves slots but
 * no records.
 */
#include "app/seen_words.h"

#include <cstring>
#include <functional>
#include <limits>
#include <new>

namespace lexorn {

namespace {

constexpr size_t kHeaderSize = sizeof(uint32_t) + 1;
constexpr size_t kFirstSlotCount = 1024;

}  // namespace

uint64_t SeenWords::hashOf(std::string_view word) {
  return std::hash<std::string_view>{}(word);
}

// Gives the slot holding the word, or the empty slot where it belongs. The low hash bits pick the
// start and the upper 32 are compared first, sparing most record reads. The table must have slots,
// their count a power of two, and one empty, or the loop would not end.
size_t SeenWords::find(std::string_view word, uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  const uint32_t tag = static_cast<uint32_t>(hash >> 32);
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.at == 0) return i;
    if (slot.tag != tag) continue;
    const char* record = recordAt(slot.at);
    uint32_t length;
    // Records are packed without alignment, so the length is copied out.
    std::memcpy(&length, record, sizeof length);
    if (length == word.size() && std::memcmp(record + kHeaderSize, word.data(), length) == 0) {
      return i;
    }
  }
}

bool SeenWords::contains(std::string_view word) const {
  if (size_ == 0) return false;
  return slots_[find(word, hashOf(word))].at != 0;
}

// Doubles the slots (or makes the first ones) and files every record again.
bool SeenWords::grow() {
  const size_t count = slots_.empty() ? kFirstSlotCount : slots_.size() * 2;
  std::vector<Slot> old;
  old.swap(slots_);
  try {
    slots_.assign(count, Slot{0, 0});
  } catch (const std::bad_alloc&) {
    // The old slots go back, so a failed growth loses no word.
    slots_.swap(old);
    return false;
  }
  const size_t mask = count - 1;
  for (const Slot& slot : old) {
    if (slot.at == 0) continue;
    const char* record = recordAt(slot.at);
    uint32_t length;
    std::memcpy(&length, record, sizeof length);
    size_t i = hashOf(std::string_view(record + kHeaderSize, length)) & mask;
    while (slots_[i].at != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }
  return true;
}

bool SeenWords::remember(std::string_view word, int result) {
  MutexLock lock(&mutex_);
  // At most half the slots fill up: with 1024, the call made when 512 words are stored doubles
  // them first. This must precede find, since growing invalidates slot references.
  if ((size_ + 1) * 2 > slots_.size() && !grow()) return false;
  const uint64_t hash = hashOf(word);
  Slot& slot = slots_[find(word, hash)];
  if (slot.at != 0) {
    recordAt(slot.at)[sizeof(uint32_t)] = static_cast<char>(result);
    return true;
  }
  if (word.size() > std::numeric_limits<uint32_t>::max() - kHeaderSize) return false;
  const size_t size = kHeaderSize + word.size();
  if (blocks_.empty() || blockSize_ - blockUsed_ < size) {
    // A new block; its number must fit the upper half of `at`.
    if (blocks_.size() >= 0xffff) return false;
    const size_t blockSize = size > kBlock ? size : kBlock;
    std::unique_ptr<char[]> block(new (std::nothrow) char[blockSize]);
    if (block == nullptr) return false;
    try {
      blocks_.push_back(std::move(block));
    } catch (const std::bad_alloc&) {
      return false;
    }
    blockUsed_ = 0;
    blockSize_ = blockSize;
  }
  char* record = blocks_.back().get() + blockUsed_;
  const uint32_t length = static_cast<uint32_t>(word.size());
  std::memcpy(record, &length, sizeof length);
  record[sizeof length] = static_cast<char>(result);
  if (length > 0) std::memcpy(record + kHeaderSize, word.data(), length);
  slot.tag = static_cast<uint32_t>(hash >> 32);
  // Block index above, offset plus one below, so 0 can mean empty: index 2, offset 40 gives 131072
  // + 41 = 131113.
  slot.at = static_cast<uint32_t>(((blocks_.size() - 1) << 16) + blockUsed_ + 1);
  blockUsed_ += size;
  ++size_;
  return true;
}

SeenWords& processSeenWords() {
  // Never destroyed: freeing the records at exit would only cost time.
  static SeenWords* memory = new SeenWords;
  return *memory;
}

}  // namespace lexorn
