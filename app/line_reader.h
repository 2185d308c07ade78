#ifndef LEXORN_APP_LINE_READER_H_
#define LEXORN_APP_LINE_READER_H_

#include <cstddef>
#include <cstdio>
#include <memory>

namespace lexorn {

// Reads a text in pieces the way the checker scans it: a piece ends after a
// line feed (which stays in it), at the end of the text, or after
// kMaxPiece bytes, so a longer line arrives in several pieces.
class LineReader {
 public:
  static constexpr size_t kMaxPiece = 4094;

  explicit LineReader(std::FILE* file);
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Copies the next piece into `piece` (room for kMaxPiece + 1 bytes) and
  // NUL-terminates it. Returns its length in bytes (embedded NUL bytes
  // included), or 0 at the end of the text or on a read error.
  // With `keepUtf8Whole`, a piece cut by the length limit in the middle of
  // a UTF-8 sequence of an otherwise valid UTF-8 line ends before that
  // sequence instead, which starts the next piece.
  size_t next(char* piece, bool keepUtf8Whole = false);

 private:
  bool fill();

  std::FILE* file_;
  std::unique_ptr<char[]> buffer_;
  size_t start_ = 0;
  size_t end_ = 0;
  bool eof_ = false;
};

}  // namespace lexorn

#endif  // LEXORN_APP_LINE_READER_H_
