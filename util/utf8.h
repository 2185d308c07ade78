#ifndef LEXORN_UTIL_UTF8_H_
#define LEXORN_UTIL_UTF8_H_

// Strict UTF-8: the shortest form only (no overlong sequences), no UTF-16
// surrogates (U+D800 to U+DFFF), nothing above U+10FFFF.

#include <cstddef>
#include <cstdint>
#include <string>

namespace lexorn {

constexpr uint32_t kMaxCodePoint = 0x10FFFF;
constexpr uint32_t kReplacementCharacter = 0xFFFD;

// Decodes the character at the start of text[0, length). Returns its length
// in bytes (1 to 4) and stores its code point in *codePoint; returns 0, and
// leaves *codePoint alone, when length is 0 or the bytes are not a complete,
// valid sequence. Never reads past text[length - 1].
size_t decodeUtf8(const char* text, size_t length, uint32_t* codePoint);

// Appends the UTF-8 form of codePoint to *out. Returns false, and appends
// nothing, for a surrogate or a value above U+10FFFF.
bool appendUtf8(uint32_t codePoint, std::string* out);

// True when text[0, length) is valid UTF-8 (the empty text is).
bool isValidUtf8(const char* text, size_t length);

// The last character boundary at or before `length`: when text[0, length)
// ends in the first bytes of a sequence that is valid so far but incomplete,
// the offset of that sequence's lead byte, else `length`. A reader that has
// filled its buffer cuts the piece there and keeps the rest for the next
// read, so that no sequence is cut in two. The result says nothing about the
// bytes before the cut; test those before moving the cut, so that 8-bit text
// keeps its cuts.
size_t lastCharBoundary(const char* text, size_t length);

}  // namespace lexorn

#endif  // LEXORN_UTIL_UTF8_H_
