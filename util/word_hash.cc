/*
 * Computes the string hash in two phases, packing up to four bytes and then rotating and XORing in
 * the rest.
 */
#include "util/word_hash.h"

namespace lexorn {

uint32_t wordHash(const char* text) {
  uint32_t h = 0;
  int i = 0;
  for (; i < 4 && text[i] != '\0'; ++i) {
    h = (h << 8) | static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(text[i])));
  }
  for (; text[i] != '\0'; ++i) {
    // For "abcde", 0x61626364 rotates to 0x2C4C6C8C, and XOR with 0x65 gives 0x2C4C6CE9.
    h = ((h << 5) | (h >> 27)) ^
        static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(text[i])));
  }
  return h;
}

}  // namespace lexorn
