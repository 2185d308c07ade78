/*
 * Turns UTF-8 lines into text of one byte per character and words of that text back into UTF-8.
 * Characters that their byte alone could not restore travel beside the text as a list of offsets
 * and code points. That list is built in ascending order, and both the cutting of a word's share
 * and the conversion back rely on this order.
 */
#include "engine/text_conversion.h"

#include <algorithm>

#include "util/utf8.h"

namespace lexorn {

namespace {

constexpr char kBlank = 0x20;
constexpr char kHyphenMinus = 0x2D;
constexpr uint8_t kSoftHyphenByte = 0xAD;
constexpr uint32_t kSoftHyphen = 0xAD;

bool isUnicodeDelimiter(uint32_t c) {
  if (c >= 0x2000 && c <= 0x206F) return c != 0x2010 && c != 0x2011;
  switch (c) {
    case 0x0085:  // next line
    case 0x00A0:  // no-break space
    case 0x00AB:  // left angle quote
    case 0x00BB:  // right angle quote
    case 0x00F7:  // division sign
    case 0x1680:  // ogham space mark
    case 0x2E3A:  // two-em dash
    case 0x2E3B:  // three-em dash
    case 0x3000:  // ideographic space
    case 0xFEFF:  // byte order mark
      return true;
    default:
      return false;
  }
}

// The delimiter test comes before the chart lookup, so U+00A0 becomes a blank even when the
// charset has a byte for it.
uint8_t byteOf(const Charset& charset, uint32_t c) {
  if (isUnicodeDelimiter(c)) return kBlank;
  if (c == 0x2010 || c == 0x2011) return kHyphenMinus;
  if (c == kSoftHyphen) return kSoftHyphenByte;
  int byte = charset.byteFor(c);
  return byte < 0 ? kUnmappableByte : static_cast<uint8_t>(byte);
}

}  // namespace

bool readsAsUtf8(const Charset& charset, const char* in, size_t n) {
  bool multiByte = false;
  bool evidence = false;
  size_t i = 0;
  while (i < n) {
    if (static_cast<uint8_t>(in[i]) < 0x80) {
      ++i;
      continue;
    }
    uint32_t c = 0;
    size_t length = decodeUtf8(in + i, n - i, &c);
    if (length == 0) return false;
    multiByte = true;
    // Bytes C5 B5 decode to U+0175, which ISO8859-2 lacks, so alone they leave this false. Once it
    // is true the scan still goes on, because a malformed sequence later must refuse the whole
    // text.
    if (!evidence) {
      evidence = length > 2 || isUnicodeDelimiter(c) || c == 0x2010 || c == 0x2011 ||
                 c == kSoftHyphen || charset.byteFor(c) >= 0;
    }
    i += length;
  }
  return multiByte && evidence;
}

bool convertLineFromUtf8(const Charset& charset, const char* in, size_t n, std::string* out,
                         Substitutions* substitutions) {
  substitutions->clear();
  // One byte per character, so the result is never longer than the input:
  // write into a buffer of that size and trim it at the end.
  out->resize(n);
  char* target = out->data();
  size_t written = 0;
  size_t i = 0;
  while (i < n) {
    uint8_t first = static_cast<uint8_t>(in[i]);
    if (first < 0x80 && charset.codePoints[first] == first) {
      target[written++] = static_cast<char>(first);
      ++i;
      continue;
    }
    uint32_t c = 0;
    size_t length = decodeUtf8(in + i, n - i, &c);
    if (length == 0) {
      out->clear();
      substitutions->clear();
      return false;
    }
    uint8_t byte = byteOf(charset, c);
    // U+00AD gets byte 0xAD: in ISO8859-2 that is its own character and nothing is recorded, while
    // the KOI8-R chart has another there, so an entry is needed.
    if (charset.codePoint(byte) != c) substitutions->push_back({written, c});
    target[written++] = static_cast<char>(byte);
    i += length;
  }
  out->resize(written);
  return true;
}

void appendSubstitutions(const Substitutions& from, size_t start, size_t length, size_t at,
                         Substitutions* to) {
  auto it = std::lower_bound(from.begin(), from.end(), start,
                             [](const Substitution& s, size_t offset) { return s.offset < offset; });
  // Testing offset >= start first keeps the unsigned difference from wrapping. With start 9,
  // length 2 and at 2, offset 10 gives 1 < 2 and is stored as 3.
  for (; it != from.end() && it->offset >= start && it->offset - start < length; ++it) {
    to->push_back({it->offset - start + at, it->codePoint});
  }
}

void convertWordToUtf8(const Charset& charset, const char* word,
                       const Substitutions& substitutions, std::string* out) {
  out->clear();
  // Moves only forward, so an entry that is out of order is skipped, and one beyond the terminator
  // is never used.
  size_t next = 0;  // the first substitution not yet behind us
  for (size_t i = 0; word[i] != '\0'; ++i) {
    while (next < substitutions.size() && substitutions[next].offset < i) ++next;
    uint32_t c;
    if (next < substitutions.size() && substitutions[next].offset == i) {
      c = substitutions[next].codePoint;
    } else {
      c = charset.codePoint(static_cast<uint8_t>(word[i]));
    }
    if (!appendUtf8(c, out)) appendUtf8(kReplacementCharacter, out);
  }
}

}  // namespace lexorn
