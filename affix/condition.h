#ifndef LEXORN_AFFIX_CONDITION_H_
#define LEXORN_AFFIX_CONDITION_H_

#include <cstdint>
#include <string_view>
#include <vector>

namespace lexorn {

// The condition of an affix rule: a sequence of positions, each the set of
// bytes allowed there. A prefix rule matches the positions against the first
// bytes of its stem, a suffix rule against the last ones.
//
// Every position is stored exactly, however long the condition, so a long
// condition is never loosened.
class Condition {
 public:
  // No positions: every stem satisfies it.
  Condition() = default;

  int positionCount() const { return static_cast<int>(bits_.size() / kWords); }

  // True when `byte` is allowed at `position` (0 <= position < count).
  bool allows(int position, unsigned char byte) const {
    return (bits_[position * kWords + (byte >> 6)] >> (byte & 63)) & 1;
  }

 private:
  friend Condition encodeCondition(std::string_view text);
  static constexpr int kWords = 256 / 64;


  std::vector<uint64_t> bits_;  // kWords words per position
};

// Encodes a condition as written in a rule row:
//   - "." alone means no condition (0 positions);
//   - any byte is one position allowing that byte only ("^" included);
//   - "." outside brackets is one position allowing every byte;
//   - "[...]" is one position allowing the bytes listed inside; a "^"
//     anywhere inside negates the group; "-" and "." inside are literal;
//     a "[" inside an open group is ignored;
//   - "]" with no open group is a position only byte 0 satisfies, so no
//     word byte can meet it;
//   - a group still open at the end adds no position.
Condition encodeCondition(std::string_view text);

}  // namespace lexorn

#endif  // LEXORN_AFFIX_CONDITION_H_
