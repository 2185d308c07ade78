#ifndef LEXORN_UTIL_WORD_HASH_H_
#define LEXORN_UTIL_WORD_HASH_H_

#include <cstdint>

namespace lexorn {

// The 32-bit string hash that the dictionary format is defined with.
// The first four bytes are shifted in, every later byte is mixed in with a
// 5-bit rotation. Each byte is taken as a signed char and sign-extended, so a
// byte of 0x80 or above among the first four wipes out the bytes before it:
// "abcd" is 0x61626364, "abcde" is 0x2C4C6CE9, "\x61\xE9" equals "\xE9".
// Whoever depends on these exact values relies on them as stated here; the
// word table files words under a well-mixed hash of its own, since this one
// puts whole word families into one value.
uint32_t wordHash(const char* text);

}  // namespace lexorn

#endif  // LEXORN_UTIL_WORD_HASH_H_
