#include "app/line_reader.h"

#include <cstring>

#include "util/utf8.h"

namespace lexorn {

namespace {
constexpr size_t kBufferSize = 1 << 16;
}  // namespace

LineReader::LineReader(std::FILE* file)
    : file_(file), buffer_(std::make_unique<char[]>(kBufferSize)) {}

// Moves the unread bytes to the front and reads more behind them. Returns
// false when nothing could be added.
bool LineReader::fill() {
  if (eof_) return false;
  if (start_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
  }
  size_t got = std::fread(buffer_.get() + end_, 1, kBufferSize - end_, file_);
  if (got == 0) {
    eof_ = true;  // end of file and read errors both end the text
    return false;
  }
  end_ += got;
  return true;
}

// Where a piece of kMaxPiece bytes at `begin` should end so as not to cut a
// UTF-8 character in two: before the character that straddles the limit,
// when the bytes before it are valid UTF-8 and the character is complete and
// valid with the bytes that follow (`available` bytes in all). Any other
// piece, 8-bit text in particular, keeps the full length.
static size_t utf8Cut(const char* begin, size_t available) {
  size_t cut = lastCharBoundary(begin, LineReader::kMaxPiece);
  if (cut == 0 || cut == LineReader::kMaxPiece) return LineReader::kMaxPiece;
  uint32_t codePoint;
  size_t width = decodeUtf8(begin + cut, available - cut, &codePoint);
  if (width == 0 || cut + width <= LineReader::kMaxPiece) return LineReader::kMaxPiece;
  if (!isValidUtf8(begin, cut)) return LineReader::kMaxPiece;
  return cut;
}

size_t LineReader::next(char* piece, bool keepUtf8Whole) {
  for (;;) {
    size_t available = end_ - start_;
    size_t window = available < kMaxPiece ? available : kMaxPiece;
    const char* begin = buffer_.get() + start_;
    const void* newline = std::memchr(begin, '\n', window);
    size_t length = 0;
    if (newline != nullptr) {
      length = static_cast<const char*>(newline) - begin + 1;
    } else if (available >= kMaxPiece + 3 || (available >= kMaxPiece && eof_)) {
      length = keepUtf8Whole ? utf8Cut(begin, available) : kMaxPiece;
    } else if (fill() || available >= kMaxPiece) {
      continue;  // more bytes, or the end of the text behind a full piece
    } else {
      length = end_ - start_;  // the last piece of the text
      if (length == 0) return 0;
    }
    std::memcpy(piece, buffer_.get() + start_, length);
    piece[length] = '\0';
    start_ += length;
    return length;
  }
}

}  // namespace lexorn
