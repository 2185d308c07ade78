#ifndef LEXORN_ARCHIVE_INFLATE_H_
#define LEXORN_ARCHIVE_INFLATE_H_

#include <cstddef>

namespace lexorn {

// Inflates the zlib stream at `in` (`inSize` bytes; bytes after the end of
// the stream are ignored) into `out`. True exactly when the stream is sound
// (header, blocks and checksum) and makes exactly `outSize` bytes; `out`
// may be partly written otherwise. `out` must have room for `outSize`
// bytes, and for one when `outSize` is 0.
//
// Built with libdeflate this takes about a third of zlib's time; a stream
// that libdeflate refuses is tried again with zlib, so whatever zlib
// accepts is accepted.
bool inflateExactly(const char* in, size_t inSize, char* out, size_t outSize);

// The same with zlib alone: the reference the faster path is held to.
bool inflateExactlyWithZlib(const char* in, size_t inSize, char* out, size_t outSize);

// True when inflateExactly() uses libdeflate in this build.
bool inflateUsesLibdeflate();

}  // namespace lexorn

#endif  // LEXORN_ARCHIVE_INFLATE_H_
