#include "util/utf8.h"

#include <cstring>

namespace lexorn {

namespace {

// What a lead byte promises: the sequence length and the range of the second
// byte. The narrowed ranges after E0, ED, F0 and F4 rule out overlong forms,
// surrogates and values above U+10FFFF.
struct Lead {
  size_t length;  // 0: not a lead byte
  uint8_t secondLow;
  uint8_t secondHigh;
};

Lead leadOf(uint8_t byte) {
  if (byte < 0x80) return {1, 0, 0};
  if (byte < 0xC2) return {0, 0, 0};  // continuation byte, or C0/C1 overlong
  if (byte < 0xE0) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte < 0xF0) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte < 0xF4) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

bool isContinuation(uint8_t byte) { return byte >= 0x80 && byte <= 0xBF; }

// True when the `count` bytes after a lead (count < lead.length) are
// acceptable continuation bytes for it.
bool tailFits(const Lead& lead, const uint8_t* tail, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (i == 0 ? (tail[0] < lead.secondLow || tail[0] > lead.secondHigh)
               : !isContinuation(tail[i])) {
      return false;
    }
  }
  return true;
}

// Length of the run of ASCII bytes at the start of text[0, length).
size_t asciiRun(const uint8_t* text, size_t length) {
  size_t i = 0;
  while (i + 8 <= length) {
    uint64_t block;
    std::memcpy(&block, text + i, sizeof block);
    if (block & 0x8080808080808080ull) break;
    i += 8;
  }
  while (i < length && text[i] < 0x80) ++i;
  return i;
}

// Walks text[0, length); false at the first invalid byte. Sets *multiByte
// when a sequence of two or more bytes was seen.
bool scan(const char* text, size_t length, bool* multiByte) {
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(text);
  size_t i = 0;
  while (i < length) {
    i += asciiRun(bytes + i, length - i);
    if (i == length) break;
    Lead lead = leadOf(bytes[i]);
    if (lead.length == 0 || lead.length > length - i) return false;
    if (!tailFits(lead, bytes + i + 1, lead.length - 1)) return false;
    *multiByte = true;
    i += lead.length;
  }
  return true;
}

}  // namespace

size_t decodeUtf8(const char* text, size_t length, uint32_t* codePoint) {
  if (length == 0) return 0;
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(text);
  Lead lead = leadOf(bytes[0]);
  if (lead.length == 0 || lead.length > length) return 0;
  if (!tailFits(lead, bytes + 1, lead.length - 1)) return 0;
  static constexpr uint8_t kLeadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  uint32_t value = bytes[0] & kLeadMask[lead.length];
  for (size_t i = 1; i < lead.length; ++i) value = (value << 6) | (bytes[i] & 0x3F);
  *codePoint = value;
  return lead.length;
}

bool appendUtf8(uint32_t codePoint, std::string* out) {
  if (codePoint > kMaxCodePoint || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    return false;
  }
  if (codePoint < 0x80) {
    out->push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out->push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out->push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out->push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
  return true;
}

bool isValidUtf8(const char* text, size_t length) {
  bool multiByte = false;
  return scan(text, length, &multiByte);
}

size_t lastCharBoundary(const char* text, size_t length) {
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(text);
  // An incomplete sequence has at most three bytes, so its lead is among
  // the last three.
  for (size_t back = 1; back <= 3 && back <= length; ++back) {
    size_t start = length - back;
    if (isContinuation(bytes[start])) continue;
    Lead lead = leadOf(bytes[start]);
    if (lead.length > back && tailFits(lead, bytes + start + 1, back - 1)) return start;
    return length;
  }
  return length;
}

}  // namespace lexorn
