#include "dictionary/word_table.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <new>

#include "archive/resource_archive.h"
#include "platform/prefault.h"
#include "util/strings.h"

namespace lexorn {

namespace {

// Strings of inserted entries are packed into blocks of this size; a block
// is never moved, so entries can point into it for the table's lifetime.
constexpr size_t kArenaBlock = 1 << 16;

// Counts up to this size are taken as stated; larger ones are capped at the
// size of the list.
constexpr size_t kMaxUncheckedCount = 1 << 20;

// Table size for a stated word count: one slot per word plus 1005 spare,
// always odd. A count below -1005 gives no usable size and counts as 0.
long long slotCountFor(int count) {
  if (count < -1005) count = 0;
  long long slots = static_cast<long long>(count) + 1005;
  if (slots % 2 == 0) slots = static_cast<long long>(count) + 1006;
  return slots;
}

// The index's tag of a word, from its WordFilter whole-word hash. The
// filter hash is FNV-1a, whose high bits mix poorly; the finaliser spreads
// every input bit over the tag, whose high bits pick the home slot.
uint32_t tagOf(uint64_t wordHash) {
  uint64_t x = wordHash;
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebull;
  x ^= x >> 31;
  return static_cast<uint32_t>(x >> 32);
}

// The end of the line that begins at text[from]: the first '\n' before
// `to`, or `to`. *slash is set to the line's first '/', or to its end when
// it has none. Eight bytes are tested at a time where the machine allows:
// a line of the list is about sixteen bytes, too short for two memchr calls
// to pay.
size_t scanLine(const char* text, size_t from, size_t to, size_t* slash) {
  size_t i = from;
  size_t slashAt = to;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    // The high bit of each byte equal to `byte`, exact for the lowest one.
    auto bytesEqual = [](uint64_t word, unsigned char byte) {
      const uint64_t x = word ^ (kOnes * byte);
      return (x - kOnes) & ~x & kHighs;
    };
    for (; i + 8 <= to; i += 8) {
      uint64_t word;
      std::memcpy(&word, text + i, 8);
      const uint64_t newlines = bytesEqual(word, '\n');
      if (slashAt == to) {
        const uint64_t slashes = bytesEqual(word, '/');
        if (slashes != 0) slashAt = i + std::countr_zero(slashes) / 8;
      }
      if (newlines != 0) {
        const size_t end = i + std::countr_zero(newlines) / 8;
        *slash = slashAt < end ? slashAt : end;
        return end;
      }
    }
  }
  for (; i < to && text[i] != '\n'; ++i) {
    if (text[i] == '/' && slashAt == to) slashAt = i;
  }
  *slash = slashAt < i ? slashAt : i;
  return i;
}

// The index keeps at most three filled slots in four: linear probing then
// stays within a cache line or two.
bool overfull(size_t entries, size_t slots) { return entries * 4 > slots * 3; }

// The slot count for `entries` entries: just enough not to be overfull, in
// whole cache lines of slots. It need not be a power of two, since a tag's
// home slot is found by scaling, not masking.
size_t slotsFor(size_t entries) {
  size_t slots = (entries * 4 + 2) / 3 + 1;
  slots = (slots + 7) & ~size_t{7};
  return slots < 16 ? 16 : slots;
}

}  // namespace

WordTable::WordTable(const char* entryName, const char* archivePath) {
  const LoadStatus code = load(entryName, archivePath);
  if (code != kLoaded) {
    std::fprintf(stderr, "Hash Manager Error : %d\n", code);
    std::fflush(stderr);
    reset();
  }
}

void WordTable::reset() {
  slotCount_ = 0;
  text_.reset();
  listed_.clear();
  listed_.shrink_to_fit();
  inserted_.clear();
  index_.clear();
  index_.shrink_to_fit();
  arena_.clear();
  arenaUsed_ = arenaCapacity_ = 0;
  addedCount_ = 0;
  filter_.clear();
  ++generation_;
  longestWord_ = 0;
  lastAdded_ = nullptr;
  lastAddedLength_ = 0;
}

WordTable::LoadStatus WordTable::load(const char* entryName, const char* archivePath) {
  ResourceArchive archive;
  if (archive.open(archivePath) == 0) return kNoArchiveEntry;
  ArchiveEntry* entry = archive.loadEntry(entryName);
  if (entry == nullptr) return kNoArchiveEntry;
  // The table takes the inflated bytes over and cuts them where they are;
  // the archive's other buffers go before the table is built.
  std::unique_ptr<char[]> text = std::move(entry->data);
  size_t size = entry->unpackedSize;
  archive.clear();
  return loadInPlace(std::move(text), size);
}

WordTable::LoadStatus WordTable::loadFromText(std::string_view text) {
  std::unique_ptr<char[]> copy(new (std::nothrow) char[text.size() + 1]);
  if (copy == nullptr) {
    reset();
    return kNoTableSize;
  }
  std::memcpy(copy.get(), text.data(), text.size());
  copy[text.size()] = '\0';
  return loadInPlace(std::move(copy), text.size());
}

WordTable::LoadStatus WordTable::loadInPlace(std::unique_ptr<char[]> owned, size_t size) {
  reset();
  char* text = owned.get();
  char line[kLineBufferSize];
  size_t position = 0;
  if (readBufferLine(text, &position, size, line, sizeof line) < 0) return kNoFirstLine;
  chompLine(line);
  // The count only sizes the table. A list cannot hold more entries than it
  // has bytes, so an absurd stated count is capped instead of asking for
  // gigabytes of slots.
  int count = parseDecimal(line);
  const size_t cap = size > kMaxUncheckedCount ? size : kMaxUncheckedCount;
  if (count > 0 && static_cast<size_t>(count) > cap) count = static_cast<int>(cap);
  const long long slots = slotCountFor(count);
  try {
    size_t expected = count > 0 ? static_cast<size_t>(count) : 0;
    if (expected > size - position + 1) expected = size - position + 1;
    listed_.reserve(expected);
    prefaultForWriting(listed_.data(), expected * sizeof(WordEntry));
  } catch (const std::bad_alloc&) {
    return kNoTableSize;
  }
  filter_.reset(size);

  // Each line is cut where it lies: its line end becomes the word's or the
  // flags' terminator, its first '/' the word's. A line is read as the
  // bytes before its first NUL, as a C string copy of it would be. A list
  // without CR and NUL bytes (as lists are) is cut by scanLine() alone.
  const bool plain = std::memchr(text, '\r', size) == nullptr &&
                     std::memchr(text, '\0', size) == nullptr;
  uint64_t prefixHashes[kLineBufferSize];
  WordFilter::PendingSets pendingSets;
  const char* previous = nullptr;
  size_t previousLength = 0;
  try {
    while (position < size) {
      const size_t start = position;
      size_t end;
      size_t slash = 0;
      if (plain) {
        end = scanLine(text, start, size, &slash);
        position = end < size ? end + 1 : end;
      } else {
        end = start;
        while (end < size && text[end] != '\n' && text[end] != '\r') ++end;
        position = end;
        if (position < size && text[position] == '\r') ++position;
        if (position < size && text[position] == '\n') ++position;
      }
      // A line that does not fit the line buffer is skipped whole rather
      // than cut into a different word.
      if (end - start >= kLineBufferSize) continue;
      text[end] = '\0';

      char* word = text + start;
      size_t length = 0;
      if (plain) {
        length = slash - start;
      } else {
        while (word[length] != '\0' && word[length] != '/') ++length;
      }
      const char* flags = nullptr;
      size_t flagCount = 0;
      if (word[length] == '/') {
        word[length] = '\0';
        flags = word + length + 1;
        flagCount = plain ? end - start - length - 1 : std::strlen(flags);
      }

      size_t known = 0;
      while (known < length && known < previousLength && previous[known] == word[known]) {
        ++known;
      }
      uint64_t hash = filter_.addListedWord(word, length, known, prefixHashes, &pendingSets);
      previous = word;
      previousLength = length;
      if (length > longestWord_) longestWord_ = length;

      WordEntry entry;
      entry.wordLength = static_cast<uint16_t>(length);
      entry.hasFlagText = flags != nullptr;
      entry.flagCount = static_cast<int16_t>(flagCount);
      entry.tag = tagOf(hash);
      entry.word = word;
      listed_.push_back(entry);
    }
    filter_.flush(&pendingSets);
    buildIndex(listed_.size() + kMaxAddedWords);
  } catch (const std::bad_alloc&) {
    reset();
    return kNoTableSize;
  }
  text_ = std::move(owned);
  lastAdded_ = previous;
  lastAddedLength_ = previousLength;
  slotCount_ = static_cast<int>(slots);
  ++generation_;
  return kLoaded;
}

void WordTable::buildIndex(size_t entries) {
  const size_t slots = slotsFor(entries);
  index_.clear();
  index_.reserve(slots);
  prefaultForWriting(index_.data(), slots * sizeof(Slot));
  index_.assign(slots, Slot{0, 0});
  // The home slots are random: each is prefetched a few entries ahead, so
  // that the cache misses overlap.
  constexpr uint32_t kAhead = 16;
  const uint32_t total = static_cast<uint32_t>(listed_.size() + inserted_.size());
  for (uint32_t n = 0; n < total; ++n) {
    if (n + kAhead < total) __builtin_prefetch(&index_[homeSlot(entryAt(n + kAhead).tag)], 1);
    file(entryAt(n).tag, n);
  }
}

void WordTable::file(uint32_t tag, uint32_t number) {
  const size_t slots = index_.size();
  size_t i = homeSlot(tag);
  while (index_[i].number != 0) {
    if (++i == slots) i = 0;
  }
  index_[i] = Slot{tag, number + 1};
}

const char* WordTable::storeStrings(const char* word, size_t length, const char* flags,
                                    size_t flagLength) {
  const size_t needed = length + 1 + (flags != nullptr ? flagLength + 1 : 0);
  if (arenaCapacity_ - arenaUsed_ < needed) {
    size_t size = needed > kArenaBlock ? needed : kArenaBlock;
    arena_.push_back(std::unique_ptr<char[]>(new char[size]));  // not zero-filled
    arenaUsed_ = 0;
    arenaCapacity_ = size;
  }
  char* copy = arena_.back().get() + arenaUsed_;
  std::memcpy(copy, word, length);
  copy[length] = '\0';
  if (flags != nullptr) {
    std::memcpy(copy + length + 1, flags, flagLength);
    copy[length + 1 + flagLength] = '\0';
  }
  arenaUsed_ += needed;
  return copy;
}

const WordEntry* WordTable::lookup(const char* word) const {
  if (slotCount_ == 0) return nullptr;
  return lookup(word, std::strlen(word));
}

const WordEntry* WordTable::lookup(const char* word, size_t length) const {
  if (slotCount_ == 0) return nullptr;
  if (filterEnabled_ && length > longestWord_) return nullptr;
  const uint64_t hash = WordFilter::wordEnd(WordFilter::extend(WordFilter::kSeed, word, length));
  const uint32_t tag = tagOf(hash);
  // The filter and the index are both far in memory: the home slot is
  // fetched while the filter is tested, so that a listed word waits for
  // one of the two misses, not both in turn.
  const size_t home = homeSlot(tag);
  __builtin_prefetch(&index_[home]);
  if (filterEnabled_ && !filter_.mayContainHash(hash)) return nullptr;
  const size_t slots = index_.size();
  for (size_t i = home;; i = i + 1 == slots ? 0 : i + 1) {
    const Slot& slot = index_[i];
    if (slot.number == 0) return nullptr;
    if (slot.tag != tag) continue;
    const WordEntry& entry = entryAt(slot.number - 1);
    if (static_cast<size_t>(entry.wordLength) == length &&
        std::memcmp(entry.word, word, length) == 0) {
      return &entry;
    }
  }
}

size_t WordTable::prefixReach(const char* text, size_t length) const {
  if (!filterEnabled_) return length;
  uint64_t hash = WordFilter::kSeed;
  for (size_t i = 0; i < length; ++i) {
    if (i == longestWord_) return i;
    hash = WordFilter::step(hash, static_cast<unsigned char>(text[i]));
    if (!filter_.mayBeginHash(hash)) return i;
  }
  return length;
}

int WordTable::insert(const char* word, int wordLength, const char* flags, int flagCount) {
  if (slotCount_ == 0) return 0;
  (void)wordLength;
  // The stored length is the word's own, whatever the caller passed, since
  // lookup() relies on it.
  const size_t length = std::strlen(word);
  // The flags are kept right after the word; a count beyond the stored
  // flags would read past them.
  const size_t flagLength = flags == nullptr ? 0 : std::strlen(flags);
  if (flagCount < 0 || static_cast<size_t>(flagCount) > flagLength) {
    flagCount = static_cast<int>(flagLength);
  }
  WordEntry fresh;
  fresh.wordLength = static_cast<uint16_t>(length);
  fresh.hasFlagText = flags != nullptr;
  fresh.flagCount = static_cast<int16_t>(flagCount);
  fresh.word = storeStrings(word, length, flags, flagLength);
  size_t known = 0;
  while (known < length && known < lastAddedLength_ && lastAdded_[known] == word[known]) ++known;
  fresh.tag = tagOf(filter_.addWord(word, length, known));
  lastAdded_ = fresh.word;
  lastAddedLength_ = length;
  ++generation_;
  if (length > longestWord_) longestWord_ = length;
  const uint32_t number = static_cast<uint32_t>(listed_.size() + inserted_.size());
  inserted_.push_back(fresh);
  if (overfull(number + 1, index_.size())) {
    buildIndex(2 * (number + 1));
  } else {
    file(fresh.tag, number);
  }
  return 0;
}

int WordTable::addWord(const char* word, int wordLength, const char* flags, int flagCount) {
  if (slotCount_ == 0 || addedCount_ >= kMaxAddedWords) return 0;
  if (lookup(word) != nullptr) return 0;
  insert(word, wordLength, flags, flagCount);
  ++addedCount_;
  return 1;
}

}  // namespace lexorn
