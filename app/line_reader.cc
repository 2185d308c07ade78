#include "app/line_reader.h"

#include <cstring>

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

size_t LineReader::next(char* piece, bool keepUtf8Whole) {
  (void)keepUtf8Whole;
  for (;;) {
    size_t available = end_ - start_;
    size_t window = available < kMaxPiece ? available : kMaxPiece;
    const char* begin = buffer_.get() + start_;
    const void* newline = std::memchr(begin, '\n', window);
    size_t length = 0;
    if (newline != nullptr) {
      length = static_cast<const char*>(newline) - begin + 1;
    } else if (available >= kMaxPiece) {
      length = kMaxPiece;
    } else if (!fill()) {
      length = end_ - start_;  // the last piece of the text
      if (length == 0) return 0;
    } else {
      continue;
    }
    std::memcpy(piece, buffer_.get() + start_, length);
    piece[length] = '\0';
    start_ += length;
    return length;
  }
}

}  // namespace lexorn
