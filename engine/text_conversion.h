#ifndef LEXORN_ENGINE_TEXT_CONVERSION_H_
#define LEXORN_ENGINE_TEXT_CONVERSION_H_

// Conversion of UTF-8 text to the dictionary's 8-bit encoding, for cutting
// and checking, and of its words back to UTF-8, for printing.
//
// A line is converted character by character:
//  - Unicode punctuation and spaces that separate words become the blank
//    0x20, a word delimiter: the no-break space U+00A0, the angle quotes
//    U+00AB and U+00BB, the division sign U+00F7, the next-line control
//    U+0085, every character of the General Punctuation block U+2000-U+206F
//    (quotes, apostrophes, dashes, the ellipsis, spaces, invisible marks)
//    except the two hyphens, the two- and three-em dashes U+2E3A and U+2E3B,
//    the other spaces U+1680 and U+3000, and the byte order mark U+FEFF.
//  - The hyphen U+2010 and the non-breaking hyphen U+2011 become the
//    hyphen-minus 0x2D, so that they join and split words as it does.
//  - The soft hyphen U+00AD becomes 0xAD, the byte the checker removes as a
//    soft hyphen.
//  - Any other character becomes its byte in the encoding; a character the
//    encoding cannot hold becomes kUnmappableByte.
// Every byte whose own character (in the encoding's chart) is not the
// character it stands for is listed in the substitutions with that original
// character, so that the text, and every word cut from it, converts back to
// exactly the UTF-8 it came from.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/charset.h"

namespace lexorn {

// Stands for a character that the encoding cannot hold. It is the C0 control
// SOH: no word of the dictionary or the affix file holds it, it is not a word
// delimiter and it has no case, so a word that contains it stays one word
// and can never be accepted, and no other character is turned into a
// letter that would make it a different, accepted word.
constexpr char kUnmappableByte = 0x01;

// One byte of a converted text that stands for another character than its
// own: its offset in the converted text and the original code point.
struct Substitution {
  size_t offset;
  uint32_t codePoint;
};

// In increasing order of offset.
using Substitutions = std::vector<Substitution>;

// True when the text in[0, n) is to be read as UTF-8: it is valid UTF-8,
// holds at least one multi-byte character, and one of those is a character
// the encoding can hold, one of the delimiters and hyphens above, or a
// character of three or four bytes. 8-bit text can be valid UTF-8 by
// accident (an accented capital followed by a closing quote, a dash or a
// soft hyphen in Windows-1250 is a two-byte sequence), and then every
// character it forms is one that Hungarian text cannot hold; such a line
// stays 8-bit.
bool readsAsUtf8(const Charset& charset, const char* in, size_t n);

// Converts the UTF-8 text in[0, n) to `charset` into *out (one byte per
// character) and lists its substitutions in *substitutions. Returns false,
// with both emptied, when the text is not valid UTF-8.
bool convertLineFromUtf8(const Charset& charset, const char* in, size_t n, std::string* out,
                         Substitutions* substitutions);

// Appends to *to the substitutions of `from` that fall in the bytes
// [start, start + length), moved so that `start` becomes offset `at`. Cuts
// the substitutions of a word out of those of its line (at 0), and appends
// those of a token to a pending word of `at` bytes.
void appendSubstitutions(const Substitutions& from, size_t start, size_t length, size_t at,
                         Substitutions* to);

// Converts the NUL-terminated `word` in `charset` to UTF-8 into *out. A byte
// with a substitution at its offset gives the substitution's character, any
// other byte the character of the chart; a byte without a character (or a
// substitution that is no character) gives U+FFFD. Suggestions, which come
// from the dictionary, are converted with no substitutions.
void convertWordToUtf8(const Charset& charset, const char* word,
                       const Substitutions& substitutions, std::string* out);

}  // namespace lexorn

#endif  // LEXORN_ENGINE_TEXT_CONVERSION_H_
