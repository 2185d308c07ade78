#ifndef LEXORN_DICTIONARY_WORD_FILTER_H_
#define LEXORN_DICTIONARY_WORD_FILTER_H_

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lexorn {

// A Bloom filter over the words of a table and over every prefix of them.
// It answers "certainly absent" or "maybe present", never a false
// "absent", so a search may skip whatever it rules out:
//   mayContain(w): w may be a word of the table;
//   mayBegin(p):   some word of the table may begin with p.
// Almost every candidate that the suggestion search looks up is absent, and
// most stems that the affix and compound searches build begin no word at
// all; both are settled here with one or two memory probes.
//
// Hashes are built a byte at a time, so that a caller can test the
// prefixes of one string (or a string glued from two pieces) while it
// walks it.
class WordFilter {
 public:
  static constexpr uint64_t kSeed = 0xcbf29ce484222325ull;

  static uint64_t step(uint64_t hash, unsigned char byte) {
    return (hash ^ byte) * 0x100000001b3ull;
  }
  static uint64_t extend(uint64_t hash, const char* text, size_t length) {
    for (size_t i = 0; i < length; ++i) hash = step(hash, static_cast<unsigned char>(text[i]));
    return hash;
  }
  // The hash of a whole word, from the hash of all its bytes: what
  // mayContainHash() tests and the word table files the word under.
  static uint64_t wordEnd(uint64_t hash) { return step(hash, 0); }

  // Sizes the filter for about `bytes` bytes of words and empties it.
  void reset(size_t bytes);
  // Forgets everything; an unsized filter answers "maybe" to every test.
  void clear() { blocks_.clear(); }

  // Adds a word and its prefixes and returns the word's whole-word hash.
  // The first `known` bytes' prefixes were added already (they begin the
  // word added before), so only longer ones are set: in a sorted list that
  // skips most of them.
  uint64_t addWord(const char* word, size_t length, size_t known = 0);

  // The same for the words of a list read in order, without hashing again
  // the bytes a word shares with the one before. `prefixHashes` (room for
  // `length` values) carries the hashes from one call to the next:
  // prefixHashes[i] is the hash of the first i + 1 bytes, valid on entry
  // for i < `known` and on return for i < `length`.
  //
  // Its bits are written late: each block is prefetched some sets before
  // its bits are written, so that the cache misses of a long run of sets
  // overlap instead of waiting one after the other. `pending` holds the
  // sets not yet written; until flush(pending) the filter may answer
  // "absent" for them.
  struct PendingSets {
    static constexpr size_t kDepth = 16;
    size_t count = 0;  // sets taken, written or not
    uint64_t block[kDepth];
    uint64_t mask[kDepth];
  };
  uint64_t addListedWord(const char* word, size_t length, size_t known, uint64_t* prefixHashes,
                         PendingSets* pending);
  // Writes the sets still pending.
  void flush(PendingSets* pending);

  bool mayContain(const char* word, size_t length) const {
    return mayHave(wordEnd(extend(kSeed, word, length)));
  }
  bool mayBegin(const char* text, size_t length) const {
    return mayHave(extend(kSeed, text, length));
  }
  // The same tests on a hash built with step() or extend() from kSeed (and
  // wordEnd() for a whole word).
  bool mayBeginHash(uint64_t hash) const { return mayHave(hash); }
  bool mayContainHash(uint64_t wordHash) const { return mayHave(wordHash); }

 private:
  void set(uint64_t hash);
  void setLater(uint64_t hash, PendingSets* pending);
  bool mayHave(uint64_t hash) const {
    if (blocks_.empty()) return true;
    uint64_t x = mix(hash);
    uint64_t bits = maskOf(x);
    return (blocks_[x & blockMask_] & bits) == bits;
  }
  static uint64_t mix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return x;
  }
  // Three bits of one 64-bit block, taken from the hash's high bits.
  static uint64_t maskOf(uint64_t x) {
    return (1ull << ((x >> 46) & 63)) | (1ull << ((x >> 52) & 63)) |
           (1ull << ((x >> 58) & 63));
  }

  std::vector<uint64_t> blocks_;
  uint64_t blockMask_ = 0;
};

}  // namespace lexorn

#endif  // LEXORN_DICTIONARY_WORD_FILTER_H_
