#include "dictionary/word_table.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "archive/resource_archive.h"
#include "util/strings.h"
#include "util/word_hash.h"

namespace lexorn {

namespace {

// Strings are packed into blocks of this size; a block is never moved, so
// entries can point into it for the table's lifetime.
constexpr size_t kArenaBlock = 1 << 20;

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

}  // namespace

WordTable::WordTable(const char* entryName, const char* archivePath) {
  int code = load(entryName, archivePath);
  if (code != 0) {
    std::fprintf(stderr, "Hash Manager Error : %d\n", code);
    std::fflush(stderr);
    reset();
  }
}

void WordTable::reset() {
  slotCount_ = 0;
  slots_.clear();
  slots_.shrink_to_fit();
  chained_.clear();
  arena_.clear();
  arenaUsed_ = arenaCapacity_ = 0;
  addedCount_ = 0;
  filter_.clear();
  ++generation_;
  longestWord_ = 0;
  lastAdded_ = nullptr;
  lastAddedLength_ = 0;
}

int WordTable::load(const char* entryName, const char* archivePath) {
  ResourceArchive archive;
  if (archive.open(archivePath) == 0) return 1;
  ArchiveEntry* entry = archive.loadEntry(entryName);
  if (entry == nullptr) return 1;
  return loadFromText(std::string_view(entry->data.get(), entry->unpackedSize));
}

int WordTable::loadFromText(std::string_view text) {
  reset();
  char line[kLineBufferSize];
  size_t position = 0;
  long length = readBufferLine(text.data(), &position, text.size(), line, sizeof line);
  if (length < 0) return 2;
  chompLine(line);
  // The count only sizes the table. A list cannot hold more entries than it
  // has bytes, so an absurd stated count is capped instead of asking for
  // gigabytes of slots.
  int count = parseDecimal(line);
  const size_t cap = text.size() > kMaxUncheckedCount ? text.size() : kMaxUncheckedCount;
  if (count > 0 && static_cast<size_t>(count) > cap) count = static_cast<int>(cap);
  long long slots = slotCountFor(count);
  try {
    slots_.assign(static_cast<size_t>(slots), WordEntry{});
  } catch (const std::bad_alloc&) {
    return 3;
  }
  slotCount_ = static_cast<int>(slots);
  filter_.reset(text.size());
  while ((length = readBufferLine(text.data(), &position, text.size(), line,
                                  sizeof line)) >= 0) {
    // A line that does not fit the line buffer is skipped whole rather than
    // cut into a different word.
    if (static_cast<size_t>(length) >= sizeof line) continue;
    chompLine(line);
    char* slash = std::strchr(line, '/');
    const char* flags = nullptr;
    int flagCount = 0;
    if (slash != nullptr) {
      *slash = '\0';
      flags = slash + 1;
      flagCount = static_cast<int>(std::strlen(flags));
    }
    insert(line, static_cast<int>(std::strlen(line)), flags, flagCount);
  }
  return 0;
}

const char* WordTable::storeString(const char* text, size_t length) {
  if (arenaCapacity_ - arenaUsed_ < length + 1) {
    size_t size = length + 1 > kArenaBlock ? length + 1 : kArenaBlock;
    arena_.push_back(std::unique_ptr<char[]>(new char[size]));  // not zero-filled
    arenaUsed_ = 0;
    arenaCapacity_ = size;
  }
  char* copy = arena_.back().get() + arenaUsed_;
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  arenaUsed_ += length + 1;
  return copy;
}

const WordEntry* WordTable::lookup(const char* word) const {
  if (slotCount_ == 0) return nullptr;
  size_t length = std::strlen(word);
  // Most absent words are already ruled out by their first bytes, which
  // spares hashing the rest of a long one.
  if (filterEnabled_ && (length > longestWord_ || (length > 8 && !filter_.mayBegin(word, 4)) ||
                         !filter_.mayContain(word, length))) {
    return nullptr;
  }
  uint32_t hash = wordHash(word);
  const WordEntry* entry = &slots_[hash % static_cast<uint32_t>(slotCount_)];
  if (entry->word == nullptr) return nullptr;
  // Chains can be long: the hash lets an accented letter among the first
  // four bytes wipe out the letters before it, so whole word families share
  // a slot. The stored hash and length rule most entries out cheaply.
  for (; entry != nullptr; entry = entry->next) {
    if (entry->hash == hash && static_cast<size_t>(entry->wordLength) == length &&
        std::memcmp(entry->word, word, length) == 0) {
      return entry;
    }
  }
  return nullptr;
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
  WordEntry fresh;
  (void)wordLength;
  fresh.flagCount = static_cast<int16_t>(flagCount);
  size_t length = std::strlen(word);
  // The stored length is the word's own, whatever the caller passed, since
  // lookup() relies on it.
  fresh.wordLength = static_cast<int16_t>(length);
  fresh.hash = wordHash(word);
  fresh.word = storeString(word, length);
  size_t known = 0;
  while (known < length && known < lastAddedLength_ && lastAdded_[known] == word[known]) ++known;
  filter_.addWord(word, length, known);
  lastAdded_ = fresh.word;
  lastAddedLength_ = length;
  ++generation_;
  if (length > longestWord_) longestWord_ = length;
  fresh.flags = flags == nullptr ? nullptr : storeString(flags, std::strlen(flags));
  WordEntry* slot = &slots_[fresh.hash % static_cast<uint32_t>(slotCount_)];
  if (slot->word == nullptr) {
    *slot = fresh;
    return 0;
  }
  while (slot->next != nullptr) slot = slot->next;
  chained_.push_back(fresh);
  slot->next = &chained_.back();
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
