#ifndef LEXORN_APP_LINE_READER_H_
#define LEXORN_APP_LINE_READER_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "engine/charset.h"

namespace lexorn {

// Reads a text in pieces the way the checker scans it. A piece ends after a
// line end (LF, CR LF or a lone CR, which stays in it), at the end of the
// text, or, within a longer line, after at most kMaxPiece bytes. Such a cut
// never falls inside a word: the piece ends after the last word delimiter
// before the limit, and the word behind it starts the next piece. Only a
// single word longer than kMaxPiece is cut, and then never inside a UTF-8
// character of a line that reads as UTF-8.
//
// The first bytes decide how the rest is read: a text that starts with a
// UTF-16 byte-order mark is decoded to UTF-8; one that looks like UTF-16
// without a mark, or like binary data, is refused (unless accepted by the
// options) and reads as empty, with problem() saying why.
class LineReader {
 public:
  static constexpr size_t kMaxPiece = 4094;

  enum class Problem {
    kNone,
    kReadError,         // a read failed; readError() holds its errno
    kNotText,           // the first bytes look binary
    kUtf16WithoutMark,  // the first bytes look like UTF-16 with no mark
  };

  struct Options {
    // The dictionary's encoding, which tells UTF-8 lines from 8-bit ones
    // where a long line is cut; without it every line is taken as 8-bit.
    const Charset* charset = nullptr;
    // Reads a text that looks binary or like unmarked UTF-16 byte by byte
    // instead of refusing it.
    bool acceptBinary = false;
  };

  explicit LineReader(std::FILE* file) : LineReader(file, Options()) {}
  LineReader(std::FILE* file, Options options);
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Copies the next piece into `piece` (room for kMaxPiece + 1 bytes) and
  // NUL-terminates it. Returns its length in bytes (embedded NUL bytes
  // included), or 0 at the end of the text or after a problem.
  size_t next(char* piece);

  Problem problem() const { return problem_; }
  int readError() const { return readError_; }

 private:
  enum class Encoding { kBytes, kUtf16Le, kUtf16Be };

  void start();
  bool fill();
  size_t readRaw(char* into, size_t room);
  void decodeUtf16(const uint8_t* raw, size_t n, bool atEnd);
  void appendCodePoint(uint32_t codePoint);
  size_t lineEnd(const char* begin, size_t window, bool* needMore) const;
  size_t cutLongLine(const char* begin, size_t available) const;

  std::FILE* file_;
  Options options_;
  std::unique_ptr<char[]> buffer_;
  size_t start_ = 0;
  size_t end_ = 0;
  bool started_ = false;
  bool eof_ = false;
  Problem problem_ = Problem::kNone;
  int readError_ = 0;

  // UTF-16 input: the raw bytes read, an odd byte left over from the last
  // read, and a high surrogate waiting for its low half.
  Encoding encoding_ = Encoding::kBytes;
  std::unique_ptr<uint8_t[]> raw_;
  int carryByte_ = -1;
  uint32_t highSurrogate_ = 0;
};

}  // namespace lexorn

#endif  // LEXORN_APP_LINE_READER_H_
