#ifndef LEXORN_DICTIONARY_WORD_TABLE_H_
#define LEXORN_DICTIONARY_WORD_TABLE_H_

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "dictionary/word_entry.h"
#include "dictionary/word_filter.h"

namespace lexorn {

// The dictionary word list as a hash table: exact, case-sensitive lookup of
// a word and its affix flags, plus up to kMaxAddedWords words learned at run
// time.
//
// The word list has a count line (it only sizes the table) and then one
// line per entry, "word" or "word/flags". The list is cut into entries in
// place: the words and flags of listed entries point into the loaded text.
// The index is open addressing over one flat array, filed in insertion
// order, so of equal words the one inserted first is found.
class WordTable {
 public:
  static constexpr int kMaxAddedWords = 1000;
  static constexpr size_t kLineBufferSize = 256;

  // An empty table: every lookup answers nullptr.
  WordTable() = default;

  // Loads the archive entry `entryName` from the archive appended to
  // `archivePath` (empty: the running executable). On failure writes
  // "Hash Manager Error : <code>\n" to stderr, flushes it and stays empty.
  explicit WordTable(const char* entryName, const char* archivePath = "");

  WordTable(const WordTable&) = delete;
  WordTable& operator=(const WordTable&) = delete;

  // What a load came to. The number is the code that "Hash Manager Error"
  // prints.
  enum LoadStatus : int {
    kLoaded = 0,
    kNoArchiveEntry = 1,  // the archive cannot be opened or has no such entry
    kNoFirstLine = 2,     // the entry has no first line
    kNoTableSize = 3,     // no table size can be had (allocation failure)
  };

  // Loads from an archive entry.
  LoadStatus load(const char* entryName, const char* archivePath = "");

  // Builds the table from the bytes of a word list; never kNoArchiveEntry.
  // Used by load() and by tests and tools.
  LoadStatus loadFromText(std::string_view text);

  // The first entry whose word equals `word` byte for byte, or nullptr.
  // A word that the filter rules out costs one probe.
  const WordEntry* lookup(const char* word) const;
  // The same for `word`'s first `length` bytes, which must contain no NUL.
  const WordEntry* lookup(const char* word, size_t length) const;

  // False only when no word of the table (added words included) begins
  // with the `length` bytes of `text`. Always true with the filter off.
  bool mayBegin(const char* text, size_t length) const {
    return !filterEnabled_ || length == 0 ||
           (length <= longestWord_ && filter_.mayBegin(text, length));
  }
  // The same for the `length` bytes whose hash was built with
  // WordFilter::step() or WordFilter::extend() from WordFilter::kSeed.
  bool mayBeginHash(uint64_t hash, size_t length) const {
    return !filterEnabled_ || length == 0 ||
           (length <= longestWord_ && filter_.mayBeginHash(hash));
  }

  // The length of the longest prefix of `text` (at most `length` bytes)
  // that mayBegin() lets through, found byte by byte: no table word begins
  // with a longer prefix. `length` with the filter off.
  size_t prefixReach(const char* text, size_t length) const;

  // Test hook: with the filter off, every lookup probes the index and
  // mayBegin() always answers true. Results are the same either way.
  void setFilterForTesting(bool enabled) { filterEnabled_ = enabled; }

  // Adds an entry unconditionally (duplicates kept, no limit); `flags` may
  // be nullptr. Returns 0. Refuses (returns 0, adds nothing) on a table
  // without slots.
  int insert(const char* word, int wordLength, const char* flags, int flagCount);

  // Adds a word learned at run time: 1 when added; 0 when kMaxAddedWords
  // words were added already, the word is known, or the table has no slots.
  int addWord(const char* word, int wordLength, const char* flags, int flagCount);

  // Changes whenever an entry is added, so that a cache of search results
  // can tell that it is out of date.
  uint64_t generation() const { return generation_; }

  // The slot count the count line asks for (count + 1005, always odd); 0
  // when the table is empty or its load failed. The index itself is sized
  // from the entries, so a wrong count costs nothing.
  int slotCount() const { return slotCount_; }
  int addedCount() const { return addedCount_; }

 private:
  // One slot of the index: the entry's tag and its number + 1 (0: empty).
  // Entries are numbered in insertion order: the listed ones first, then
  // those inserted after the load.
  struct Slot {
    uint32_t tag;
    uint32_t number;
  };

  void reset();
  // Cuts the word list `text` (`size` bytes and a NUL after them) into
  // entries in place; same codes as loadFromText().
  LoadStatus loadInPlace(std::unique_ptr<char[]> text, size_t size);
  // Copies `word` and, unless nullptr, `flags` after its terminator into
  // the arena, as WordEntry keeps them; returns the copy of the word.
  const char* storeStrings(const char* word, size_t length, const char* flags,
                           size_t flagLength);
  const WordEntry& entryAt(uint32_t number) const {
    return number < listed_.size() ? listed_[number] : inserted_[number - listed_.size()];
  }
  // Sizes the index for `entries` entries and files every entry again, in
  // number order.
  void buildIndex(size_t entries);
  void file(uint32_t tag, uint32_t number);
  // The slot where the search for `tag` begins: the tag scaled to the
  // index, so that its high bits choose.
  size_t homeSlot(uint32_t tag) const {
    return static_cast<size_t>((uint64_t{tag} * index_.size()) >> 32);
  }

  int slotCount_ = 0;
  std::unique_ptr<char[]> text_;      // the word list, cut in place
  std::vector<WordEntry> listed_;     // the list's entries, in list order
  std::deque<WordEntry> inserted_;    // entries inserted after the load
  std::vector<Slot> index_;           // at least 16 slots once built
  std::vector<std::unique_ptr<char[]>> arena_;  // strings of inserted entries
  size_t arenaUsed_ = 0;
  size_t arenaCapacity_ = 0;
  int addedCount_ = 0;
  WordFilter filter_;
  bool filterEnabled_ = true;
  uint64_t generation_ = 0;
  size_t longestWord_ = 0;  // bytes in the longest word of the table
  const char* lastAdded_ = nullptr;  // the word added last
  size_t lastAddedLength_ = 0;
};

}  // namespace lexorn

#endif  // LEXORN_DICTIONARY_WORD_TABLE_H_
