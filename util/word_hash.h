#ifndef LEXORN_UTIL_WORD_HASH_H_
#define LEXORN_UTIL_WORD_HASH_H_

#include <cstdint>

namespace lexorn {

// The shared 32-bit string hash of the word table and the seen-word memory.
// The first four bytes are shifted in, every later byte is mixed in with a
// 5-bit rotation. Each byte is taken as a signed char and sign-extended, so a
// byte of 0x80 or above among the first four wipes out the bytes before it:
// "abcd" is 0x61626364, "abcde" is 0x2C4C6CE9, "\x61\xE9" equals "\xE9".
// The word table and the seen-word memory depend on these exact values.
uint32_t wordHash(const char* text);

}  // namespace lexorn

#endif  // LEXORN_UTIL_WORD_HASH_H_
