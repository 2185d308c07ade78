#include "archive/inflate.h"

#include <zlib.h>

#if defined(LEXORN_HAVE_LIBDEFLATE)
#include <libdeflate.h>
#endif

namespace lexorn {

bool inflateExactlyWithZlib(const char* in, size_t inSize, char* out, size_t outSize) {
  // A zero capacity would make zlib inflate into a scratch byte of its own;
  // give it the caller's byte instead and demand zero bytes back.
  uLongf produced = outSize > 0 ? static_cast<uLongf>(outSize) : 1;
  const int rc = uncompress(reinterpret_cast<Bytef*>(out), &produced,
                            reinterpret_cast<const Bytef*>(in), static_cast<uLong>(inSize));
  return rc == Z_OK && produced == outSize;
}

#if defined(LEXORN_HAVE_LIBDEFLATE)

bool inflateExactly(const char* in, size_t inSize, char* out, size_t outSize) {
  libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
  if (decompressor != nullptr) {
    // With no place for the actual size, anything but exactly outSize
    // bytes is refused.
    const libdeflate_result result =
        libdeflate_zlib_decompress(decompressor, in, inSize, out, outSize, nullptr);
    libdeflate_free_decompressor(decompressor);
    if (result == LIBDEFLATE_SUCCESS) return true;
  }
  return inflateExactlyWithZlib(in, inSize, out, outSize);
}

bool inflateUsesLibdeflate() { return true; }

#else

bool inflateExactly(const char* in, size_t inSize, char* out, size_t outSize) {
  return inflateExactlyWithZlib(in, inSize, out, outSize);
}

bool inflateUsesLibdeflate() { return false; }

#endif

}  // namespace lexorn
