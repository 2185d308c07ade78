/*
 * Sets bits in one block for each prefix a word adds and for its whole-word hash. addWord() writes
 * them at once; addListedWord() queues them in a ring through setLater(), so flush() must follow
 * the last call. Before reset() sizes the blocks, both only compute hashes.
 */
#include "dictionary/word_filter.h"

namespace lexorn {

void WordFilter::reset(size_t bytes) {
  // About four bits per byte of word list: a word of n bytes brings n
  // prefixes and itself, and words of one family share most prefixes.
  size_t blocks = 16;
  while (blocks * 64 < bytes * 4 && blocks < (size_t{1} << 26)) blocks *= 2;
  blocks_.assign(blocks, 0);
  // Doubling from 16 keeps the count a power of two, so a mask can pick the block: 1,000,000 bytes
  // give 65,536 blocks.
  blockMask_ = blocks - 1;
}

void WordFilter::set(uint64_t hash) {
  uint64_t x = mix(hash);
  blocks_[x & blockMask_] |= maskOf(x);
}

uint64_t WordFilter::addWord(const char* word, size_t length, size_t known) {
  uint64_t hash = kSeed;
  for (size_t i = 0; i < length; ++i) {
    // Known bytes are still hashed, since each later hash builds on them.
    hash = step(hash, static_cast<unsigned char>(word[i]));
    if (i >= known && !blocks_.empty()) set(hash);
  }
  hash = wordEnd(hash);
  if (!blocks_.empty()) set(hash);
  return hash;
}

void WordFilter::setLater(uint64_t hash, PendingSets* pending) {
  const uint64_t x = mix(hash);
  const uint64_t block = x & blockMask_;
  __builtin_prefetch(&blocks_[block], 1);
  const size_t slot = pending->count % PendingSets::kDepth;
  // Once the ring is full, this slot holds the oldest set, which must be written before its place
  // is reused.
  if (pending->count >= PendingSets::kDepth) blocks_[pending->block[slot]] |= pending->mask[slot];
  pending->block[slot] = block;
  pending->mask[slot] = maskOf(x);
  ++pending->count;
}

void WordFilter::flush(PendingSets* pending) {
  const size_t waiting = pending->count < PendingSets::kDepth ? pending->count : PendingSets::kDepth;
  // After 20 sets, numbers 4 to 19 still wait, in slots 4 to 15 and then 0 to 3.
  for (size_t i = pending->count - waiting; i < pending->count; ++i) {
    const size_t slot = i % PendingSets::kDepth;
    blocks_[pending->block[slot]] |= pending->mask[slot];
  }
  pending->count = 0;
}

uint64_t WordFilter::addListedWord(const char* word, size_t length, size_t known,
                                   uint64_t* prefixHashes, PendingSets* pending) {
  // With `known` 3, hashing resumes from prefixHashes[2].
  uint64_t hash = known == 0 ? kSeed : prefixHashes[known - 1];
  for (size_t i = known; i < length; ++i) {
    hash = step(hash, static_cast<unsigned char>(word[i]));
    prefixHashes[i] = hash;
    if (!blocks_.empty()) setLater(hash, pending);
  }
  hash = wordEnd(hash);
  if (!blocks_.empty()) setLater(hash, pending);
  return hash;
}

}  // namespace lexorn
