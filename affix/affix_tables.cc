/*
 * Stores the strings and conditions that affix rules refer to, then completes the tables once the
 * rules are in. During loading, keep() and keepCondition() return one shared copy per distinct
 * value. finish() drops their lookup indexes, completes the rule lists and derives shortcuts for
 * the searches from them and from the REP rows. The lists must be finished first, because the
 * later passes follow their next links.
 */
#include "affix/affix_tables.h"

#include <cstring>
#include <functional>
#include <utility>

namespace lexorn {

std::string_view RuleStore::keep(std::string_view text) {
  // Every empty string is the same kept terminator.
  static constexpr char kEmpty[] = "";
  if (text.empty()) return std::string_view(kEmpty, 0);
  if (stringIndex_.empty()) stringIndex_.assign(1024, std::string_view());
  size_t mask = stringIndex_.size() - 1;
  size_t i = std::hash<std::string_view>()(text) & mask;
  // Linear probing ends at a free slot, which exists because the table is never left more than
  // half full.
  for (; !stringIndex_[i].empty(); i = (i + 1) & mask) {
    if (stringIndex_[i] == text) return stringIndex_[i];
  }
  // The text must fit with its terminator. The tail of the old block is abandoned, and a longer
  // text than kBlock allows gets a block of its own size.
  if (blockSize_ - blockUsed_ < text.size() + 1) {
    blockSize_ = text.size() + 1 > kBlock ? text.size() + 1 : kBlock;
    blocks_.push_back(std::make_unique<char[]>(blockSize_));
    blockUsed_ = 0;
  }
  char* copy = blocks_.back().get() + blockUsed_;
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  blockUsed_ += text.size() + 1;
  const std::string_view kept(copy, text.size());
  stringIndex_[i] = kept;
  // With 1024 slots, the 513th string makes 1026 and doubles the table to 2048.
  if (++stringCount_ * 2 > stringIndex_.size()) {
    // Twice the slots, every view filed again.
    std::vector<std::string_view> old(stringIndex_.size() * 2);
    old.swap(stringIndex_);
    mask = stringIndex_.size() - 1;
    for (std::string_view view : old) {
      if (view.empty()) continue;
      size_t j = std::hash<std::string_view>()(view) & mask;
      while (!stringIndex_[j].empty()) j = (j + 1) & mask;
      stringIndex_[j] = view;
    }
  }
  return kept;
}

const Condition* RuleStore::keepCondition(std::string_view text) {
  auto found = conditionIndex_.find(text);
  if (found != conditionIndex_.end()) return found->second;
  // A deque's emplace_back leaves existing elements in place, so pointers handed out earlier stay
  // valid.
  const Condition* kept = &conditions_.emplace_back(encodeCondition(text));
  conditionIndex_.emplace(std::string(text), kept);
  return kept;
}

void RuleStore::seal() {
  // Swapping with a temporary releases the array's memory, which clear() would keep.
  std::vector<std::string_view>().swap(stringIndex_);
  conditionIndex_.clear();
}

void AffixTables::finish(bool link) {
  store.seal();
  prefixLists.finish(link);
  suffixLists.finish(link);
  for (uint64_t& bits : replacementsByFirstByte) bits = 0;
  for (size_t i = 0; i < replacements.size() && i < 64; ++i) {
    const std::string& from = replacements[i].from;
    for (int b = 0; b < 256; ++b) {
      if (from.empty() || static_cast<unsigned char>(from[0]) == b) {
        // Row 3 searching for "ab" sets bit 3 of entry 97 only.
        replacementsByFirstByte[b] |= uint64_t{1} << i;
      }
    }
  }
  replacementsIndexed = replacements.size() <= 64;
  for (const ReplacementPair& pair : replacements) {
    if (pair.from.empty()) replacementsIndexed = false;
  }
  maxSuffixAppend = 0;
  for (int b = 0; b < 256; ++b) {
    for (const SuffixRule* rule = suffixLists.first(static_cast<unsigned char>(b));
         rule != nullptr; rule = rule->next) {
      if (rule->appendLength > maxSuffixAppend) maxSuffixAppend = rule->appendLength;
      if (rule->next != nullptr && rule->next->key() == rule->key()) {
        const_cast<SuffixRule*>(rule->next)->sameKeyAsPrevious = true;
      }
    }
    // Each run of equal keys, from its last rule backwards.
    const SuffixRule* last = nullptr;
    std::vector<SuffixRule*> run;
    for (const SuffixRule* rule = suffixLists.first(static_cast<unsigned char>(b));
         rule != nullptr; rule = rule->next) {
      run.push_back(const_cast<SuffixRule*>(rule));
      // Keys A, A, B form two runs: both A rules point to the second A, and B points to itself.
      if (rule->next == nullptr || !rule->next->sameKeyAsPrevious) {
        last = rule;
        for (SuffixRule* member : run) member->lastOfSameKey = last;
        run.clear();
      }
    }
  }
}

void AffixTables::setVowels(std::string vowels) {
  for (bool& v : isVowel) v = false;
  for (char c : vowels) isVowel[static_cast<unsigned char>(c)] = true;
  // Moved last, since the loop above still reads the string.
  syllableVowels = std::move(vowels);
}

}  // namespace lexorn
