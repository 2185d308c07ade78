/*
 * Turns condition text into byte sets in one pass: a byte outside brackets closes a position at
 * once, while group members wait in a buffer until "]" settles them.
 */
#include "affix/condition.h"

namespace lexorn {

// The new words are zero, so a position given no bytes afterwards, as for "[]", matches nothing.
int Condition::addPosition() {
  bits_.resize(bits_.size() + kWords, 0);
  return positionCount() - 1;
}

Condition encodeCondition(std::string_view text) {
  Condition condition;
  if (text == ".") return condition;

  bool groupOpen = false;
  bool negated = false;
  std::vector<unsigned char> members;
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
      members.push_back(byte);
      continue;
    }

    // Every byte that reaches here closes one position.
    int position = condition.addPosition();
    if (byte == ']' && groupOpen) {
      if (negated) {
        // The position starts empty, so members are removed after the fill; the other order would
        // let them back in.
        for (int b = 0; b < 256; ++b) condition.allow(position, static_cast<unsigned char>(b));
        for (unsigned char m : members) condition.forbid(position, m);
      } else {
        for (unsigned char m : members) condition.allow(position, m);
      }
    } else if (byte == ']') {
      condition.allow(position, 0);
    } else if (byte == '.') {
      for (int b = 0; b < 256; ++b) condition.allow(position, static_cast<unsigned char>(b));
    } else {
      condition.allow(position, byte);
    }
    // Without this reset the next group would inherit this one's members and negation.
    groupOpen = false;
    negated = false;
    members.clear();
  }
  return condition;
}

}  // namespace lexorn
