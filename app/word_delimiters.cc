/*
 * Turns the delimiter list into a compile-time table, one lookup per byte.
 */
#include "app/word_delimiters.h"

#include <array>

namespace lexorn {

namespace {

constexpr std::array<bool, 256> makeDelimiterTable() {
  std::array<bool, 256> table{};
  for (const char* p = kWordDelimiters; *p != '\0'; ++p) {
    // Where char is signed, 0x84 without the cast would index out of range.
    table[static_cast<unsigned char>(*p)] = true;
  }
  return table;
}

constexpr std::array<bool, 256> kIsDelimiter = makeDelimiterTable();

}  // namespace

bool isWordDelimiter(unsigned char c) { return kIsDelimiter[c]; }

}  // namespace lexorn
