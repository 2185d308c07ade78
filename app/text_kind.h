#ifndef LEXORN_APP_TEXT_KIND_H_
#define LEXORN_APP_TEXT_KIND_H_

#include <cstddef>

namespace lexorn {

// What the first bytes of an input say about the rest of it.
enum class TextKind {
  kText,               // 8-bit or UTF-8 text, read line by line
  kUtf16Le,            // starts with the byte-order mark FF FE
  kUtf16Be,            // starts with the byte-order mark FE FF
  kUtf16WithoutMark,   // a NUL in most bytes of one parity of the first KiB
  kBinary,             // a NUL byte, or more control bytes than others
};

// How many leading bytes classifyText looks at.
constexpr size_t kTextProbeSize = 64 * 1024;

// Classifies an input from its first `length` bytes (at most
// kTextProbeSize are read). Tab, line feed, carriage return and form feed
// are no control bytes here; the empty input is text.
TextKind classifyText(const char* start, size_t length);

}  // namespace lexorn

#endif  // LEXORN_APP_TEXT_KIND_H_
