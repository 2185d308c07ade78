#include "app/text_kind.h"

#include <cstdint>

namespace lexorn {

namespace {

constexpr size_t kUtf16ProbeSize = 1024;

bool isControl(uint8_t b) {
  if (b == '\t' || b == '\n' || b == '\r' || b == '\f') return false;
  return b < 0x20 || b == 0x7F;
}

// UTF-16 text without a mark has a NUL in the high byte of every ASCII
// character and of the Latin-1 letters (á, é, ö, ü ...); only ő, ű and the
// like have a non-zero high byte. So one parity is mostly NUL and the other
// almost never.
bool looksLikeUtf16(const uint8_t* bytes, size_t length) {
  size_t n = length < kUtf16ProbeSize ? length : kUtf16ProbeSize;
  n -= n % 2;
  if (n < 4) return false;
  size_t nulls[2] = {0, 0};
  for (size_t i = 0; i < n; ++i) {
    if (bytes[i] == 0) ++nulls[i % 2];
  }
  size_t half = n / 2;
  for (int parity = 0; parity < 2; ++parity) {
    if (nulls[parity] * 4 >= half * 3 && nulls[1 - parity] * 4 < half) return true;
  }
  return false;
}

}  // namespace

TextKind classifyText(const char* start, size_t length) {
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(start);
  if (length > kTextProbeSize) length = kTextProbeSize;
  if (length >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return TextKind::kUtf16Le;
  if (length >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return TextKind::kUtf16Be;
  if (looksLikeUtf16(bytes, length)) return TextKind::kUtf16WithoutMark;
  size_t controls = 0;
  for (size_t i = 0; i < length; ++i) {
    if (bytes[i] == 0) return TextKind::kBinary;
    if (isControl(bytes[i])) ++controls;
  }
  return controls * 2 > length ? TextKind::kBinary : TextKind::kText;
}

}  // namespace lexorn
