#include "affix/condition.h"

namespace lexorn {

namespace {

// A set of bytes, one bit per byte value, as a position stores it.
constexpr int kWords = 256 / 64;
struct ByteSet {
  uint64_t words[kWords] = {};
  void add(unsigned char byte) { words[byte >> 6] |= uint64_t{1} << (byte & 63); }
};

// Walks the condition text and calls close(set) for every position it
// closes, with the set of bytes that position allows.
template <typename Close>
void forEachPosition(std::string_view text, Close close) {
  bool groupOpen = false;
  bool negated = false;
  ByteSet members;
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte == '[') {
      // A second "[" inside a group keeps what the group has collected.
      groupOpen = true;
      continue;
    }
    if (groupOpen && byte == '^') {
      negated = true;
      continue;
    }
    if (groupOpen && byte != ']') {
      members.add(byte);
      continue;
    }

    // Every byte that reaches here closes one position.
    ByteSet allowed;
    if (byte == ']' && groupOpen) {
      for (int w = 0; w < kWords; ++w) {
        allowed.words[w] = negated ? ~members.words[w] : members.words[w];
      }
    } else if (byte == ']') {
      allowed.add(0);
    } else if (byte == '.') {
      for (uint64_t& word : allowed.words) word = ~uint64_t{0};
    } else {
      allowed.add(byte);
    }
    close(allowed);
    groupOpen = false;
    negated = false;
    members = ByteSet();
  }
}

}  // namespace

Condition encodeCondition(std::string_view text) {
  static_assert(Condition::kWords == kWords);
  Condition condition;
  if (text == ".") return condition;
  // Counted first, so that the positions are stored with one allocation.
  size_t positions = 0;
  forEachPosition(text, [&](const ByteSet&) { ++positions; });
  condition.bits_.reserve(positions * kWords);
  forEachPosition(text, [&](const ByteSet& allowed) {
    condition.bits_.insert(condition.bits_.end(), allowed.words, allowed.words + kWords);
  });
  return condition;
}

}  // namespace lexorn
