#ifndef LEXORN_ENGINE_CHARSET_H_
#define LEXORN_ENGINE_CHARSET_H_

// The character charts of the twelve built-in 8-bit encodings: the Unicode
// code point of every byte and the byte of every code point that an
// encoding holds. The encodings are the ones the case tables know, with the
// same names; the charts are the real ones also where the case table gives
// case to the ASCII letters only (ISO8859-4, ISO8859-10, CP-1251, which is
// Windows-1251).

#include <cstdint>

namespace lexorn {

// The code point of a byte that has no character in its encoding.
constexpr uint32_t kNoCharacter = 0xFFFFFFFF;

struct CodePointByte {
  uint32_t codePoint;
  uint8_t byte;
};

struct Charset {
  const char* name;
  uint32_t codePoints[256];  // by byte value; kNoCharacter for none
  // The bytes whose code point differs from the byte value, sorted by code
  // point: the reverse lookup for everything that is not its own byte.
  CodePointByte moved[128];
  int movedCount;

  // The code point of `byte`, or kNoCharacter.
  uint32_t codePoint(uint8_t byte) const { return codePoints[byte]; }

  // The byte that holds `codePoint`, or -1 when the encoding has no such
  // character (kNoCharacter included).
  int byteFor(uint32_t codePoint) const;
};

// The chart of the encoding called `name` (exact, case-sensitive match of one
// of the twelve names); the ISO8859-1 chart for any other name. Never null.
const Charset* charsetFor(const char* name);

}  // namespace lexorn

#endif  // LEXORN_ENGINE_CHARSET_H_
