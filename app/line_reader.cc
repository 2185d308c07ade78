#include "app/line_reader.h"

#include <cerrno>
#include <cstring>

#include "app/text_kind.h"
#include "app/word_delimiters.h"
#include "engine/text_conversion.h"
#include "util/utf8.h"

namespace lexorn {

namespace {

// Room for the first probe of the text decoded from UTF-16 (three bytes of
// UTF-8 for every two bytes read) behind an unfinished piece.
constexpr size_t kBufferSize = 128 * 1024;
constexpr size_t kRawChunk = 32 * 1024;

constexpr uint32_t kHighSurrogateFirst = 0xD800;
constexpr uint32_t kLowSurrogateFirst = 0xDC00;
constexpr uint32_t kLowSurrogateLast = 0xDFFF;

}  // namespace

LineReader::LineReader(std::FILE* file, Options options)
    : file_(file), options_(options), buffer_(std::make_unique<char[]>(kBufferSize)) {}

// Reads up to `room` bytes; a short read is the end of the text, and a read
// error is remembered as the problem.
size_t LineReader::readRaw(char* into, size_t room) {
  size_t got = std::fread(into, 1, room, file_);
  if (got < room) {
    if (std::ferror(file_)) {
      readError_ = errno;
      problem_ = Problem::kReadError;
    }
    eof_ = true;
  }
  return got;
}

// Reads the first bytes and decides from them how the text is read.
void LineReader::start() {
  started_ = true;
  size_t got = readRaw(buffer_.get(), kTextProbeSize);
  TextKind kind = classifyText(buffer_.get(), got);
  switch (kind) {
    case TextKind::kText:
      end_ = got;
      return;
    case TextKind::kUtf16Le:
    case TextKind::kUtf16Be: {
      encoding_ = buffer_[0] == '\xFF' ? Encoding::kUtf16Le : Encoding::kUtf16Be;
      raw_ = std::make_unique<uint8_t[]>(kTextProbeSize);
      std::memcpy(raw_.get(), buffer_.get() + 2, got - 2);
      decodeUtf16(raw_.get(), got - 2, eof_);
      return;
    }
    case TextKind::kUtf16WithoutMark:
    case TextKind::kBinary:
      if (options_.acceptBinary) {
        end_ = got;
        return;
      }
      if (problem_ == Problem::kNone) {
        problem_ = kind == TextKind::kBinary ? Problem::kNotText : Problem::kUtf16WithoutMark;
      }
      eof_ = true;
      return;
  }
}

// Moves the unread bytes to the front and reads more behind them. Returns
// false when the text had already ended.
bool LineReader::fill() {
  if (eof_) return false;
  if (start_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
  }
  size_t room = kBufferSize - end_;
  if (encoding_ == Encoding::kBytes) {
    end_ += readRaw(buffer_.get() + end_, room);
  } else {
    // Every two bytes give at most three; a carried byte or surrogate at
    // the end gives at most three more.
    size_t rawRoom = (room - 8) / 3 * 2;
    if (rawRoom > kRawChunk) rawRoom = kRawChunk;
    size_t got = readRaw(reinterpret_cast<char*>(raw_.get()), rawRoom);
    decodeUtf16(raw_.get(), got, eof_);
  }
  return true;
}

void LineReader::appendCodePoint(uint32_t codePoint) {
  std::string utf8;
  if (!appendUtf8(codePoint, &utf8)) appendUtf8(kReplacementCharacter, &utf8);
  std::memcpy(buffer_.get() + end_, utf8.data(), utf8.size());
  end_ += utf8.size();
}

// Decodes UTF-16 code units to UTF-8 behind the buffered text. A lone
// surrogate, or an odd byte at the end, becomes U+FFFD.
void LineReader::decodeUtf16(const uint8_t* raw, size_t n, bool atEnd) {
  bool little = encoding_ == Encoding::kUtf16Le;
  auto unitAt = [little](uint8_t first, uint8_t second) -> uint32_t {
    return little ? (first | (second << 8)) : ((first << 8) | second);
  };
  auto take = [this](uint32_t unit) {
    if (highSurrogate_ != 0) {
      if (unit >= kLowSurrogateFirst && unit <= kLowSurrogateLast) {
        appendCodePoint(0x10000 + ((highSurrogate_ - kHighSurrogateFirst) << 10) +
                        (unit - kLowSurrogateFirst));
        highSurrogate_ = 0;
        return;
      }
      appendCodePoint(kReplacementCharacter);
      highSurrogate_ = 0;
    }
    if (unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst) {
      highSurrogate_ = unit;
    } else if (unit >= kLowSurrogateFirst && unit <= kLowSurrogateLast) {
      appendCodePoint(kReplacementCharacter);
    } else {
      appendCodePoint(unit);
    }
  };
  size_t i = 0;
  if (carryByte_ >= 0 && n > 0) {
    take(unitAt(static_cast<uint8_t>(carryByte_), raw[0]));
    carryByte_ = -1;
    i = 1;
  }
  for (; i + 1 < n; i += 2) take(unitAt(raw[i], raw[i + 1]));
  if (i < n) carryByte_ = raw[i];
  if (atEnd) {
    if (highSurrogate_ != 0) appendCodePoint(kReplacementCharacter);
    if (carryByte_ >= 0) appendCodePoint(kReplacementCharacter);
    highSurrogate_ = 0;
    carryByte_ = -1;
  }
}

// Where a line longer than a piece is cut: after the last word delimiter
// before the limit, unless the limit itself falls between two words. A
// line that reads as UTF-8 is cut only at ASCII delimiters, and a word
// longer than a piece there ends before the character that straddles the
// limit. `available` bytes follow `begin`, more than kMaxPiece.
size_t LineReader::cutLongLine(const char* begin, size_t available) const {
  size_t cut = kMaxPiece;
  bool utf8 = false;
  if (options_.charset != nullptr) {
    size_t boundary = lastCharBoundary(begin, kMaxPiece);
    size_t extent = kMaxPiece;
    if (boundary < kMaxPiece) {
      uint32_t codePoint;
      size_t width = decodeUtf8(begin + boundary, available - boundary, &codePoint);
      if (width > 0) {
        extent = boundary + width;
      } else {
        boundary = kMaxPiece;
      }
    }
    utf8 = readsAsUtf8(*options_.charset, begin, extent);
    if (utf8) cut = boundary;
  }
  auto delimiter = [utf8](char c) {
    unsigned char b = static_cast<unsigned char>(c);
    return utf8 ? b < 0x80 && isWordDelimiter(b) : isWordDelimiter(b);
  };
  if (delimiter(begin[cut]) || delimiter(begin[cut - 1])) return cut;
  for (size_t i = cut - 1; i > 0; --i) {
    if (delimiter(begin[i - 1])) return i;
  }
  return cut;  // one word longer than a piece
}

size_t LineReader::next(char* piece) {
  if (!started_) start();
  for (;;) {
    size_t available = end_ - start_;
    size_t window = available < kMaxPiece ? available : kMaxPiece;
    const char* begin = buffer_.get() + start_;
    const char* lf = static_cast<const char*>(std::memchr(begin, '\n', window));
    const char* cr = static_cast<const char*>(std::memchr(begin, '\r', window));
    size_t length = 0;
    if (cr != nullptr && (lf == nullptr || cr < lf)) {
      size_t at = static_cast<size_t>(cr - begin);
      if (at + 1 < available) {
        length = begin[at + 1] == '\n' && at + 2 <= kMaxPiece ? at + 2 : at + 1;
      } else if (eof_) {
        length = at + 1;
      } else {
        fill();  // a line feed may follow
        continue;
      }
    } else if (lf != nullptr) {
      length = static_cast<size_t>(lf - begin) + 1;
    } else if (available >= kMaxPiece + 3 || (available > kMaxPiece && eof_)) {
      length = cutLongLine(begin, available);
    } else if (available == kMaxPiece && eof_) {
      length = kMaxPiece;
    } else if (!eof_) {
      fill();
      continue;
    } else {
      length = available;  // the last piece of the text
      if (length == 0) return 0;
    }
    std::memcpy(piece, begin, length);
    piece[length] = '\0';
    start_ += length;
    return length;
  }
}

}  // namespace lexorn
