#include "archive/inflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace lexorn {
namespace {

class Random {
 public:
  explicit Random(unsigned seed) : seed_(seed) {}
  unsigned next(unsigned n) {
    seed_ = seed_ * 1103515245u + 12345u;
    return (seed_ >> 16) % n;
  }

 private:
  unsigned seed_;
};

// A zlib stream of `data` made with `level` and `strategy`, so that stored,
// fixed and dynamic Huffman blocks all occur.
std::string deflateWith(const std::string& data, int level, int strategy) {
  z_stream stream = {};
  EXPECT_EQ(deflateInit2(&stream, level, Z_DEFLATED, 15, 8, strategy), Z_OK);
  std::string out(deflateBound(&stream, data.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// Word-list-like text, runs of one byte, or bytes of any value.
std::string randomData(Random& r) {
  std::string data;
  const size_t size = r.next(4) == 0 ? r.next(8) : r.next(70000);
  const unsigned kind = r.next(3);
  while (data.size() < size) {
    if (kind == 0) {
      const char* words[] = {"alma/AB\n", "k\xF6rte\n", "szilva/X\n", "meggy\n", "\xE1g/Y\n"};
      data += words[r.next(5)];
    } else if (kind == 1) {
      data.append(1 + r.next(300), static_cast<char>(r.next(256)));
    } else {
      data += static_cast<char>(r.next(256));
    }
  }
  data.resize(size);
  return data;
}

// Sound streams, streams with a flipped bit, cut short or followed by other
// bytes, each inflated to their true size and to one byte more or less:
// inflateExactly() must accept exactly what zlib accepts and make the same
// bytes.
TEST(InflateTest, AcceptsWhatZlibAcceptsAndMakesTheSameBytes) {
  Random r(20270102);
  const int strategies[] = {Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED};
  int accepted = 0;
  for (int round = 0; round < 600; ++round) {
    const std::string data = randomData(r);
    std::string stream = deflateWith(data, static_cast<int>(r.next(10)), strategies[r.next(5)]);
    switch (r.next(5)) {
      case 0: {  // a flipped bit
        const size_t at = r.next(static_cast<unsigned>(stream.size()));
        stream[at] = static_cast<char>(stream[at] ^ (1 << r.next(8)));
        break;
      }
      case 1:  // cut short
        stream.resize(r.next(static_cast<unsigned>(stream.size())));
        break;
      case 2:  // other bytes after the end
        stream += std::string(1 + r.next(9), static_cast<char>(r.next(256)));
        break;
      default:
        break;
    }
    for (long delta : {0L, -1L, 1L}) {
      if (delta < 0 && data.empty()) continue;
      const size_t size = data.size() + delta;
      std::vector<char> fast(size + 1, '\x55'), reference(size + 1, '\x55');
      const bool fastOk = inflateExactly(stream.data(), stream.size(), fast.data(), size);
      const bool referenceOk =
          inflateExactlyWithZlib(stream.data(), stream.size(), reference.data(), size);
      ASSERT_EQ(fastOk, referenceOk) << "round " << round << " delta " << delta;
      if (!fastOk) continue;
      ++accepted;
      EXPECT_EQ(std::string(fast.data(), size), std::string(reference.data(), size)) << round;
      EXPECT_EQ(fast[size], '\x55') << "wrote past the end, round " << round;
    }
  }
  EXPECT_GT(accepted, 100);  // the sound streams were inflated, not all refused
}

}  // namespace
}  // namespace lexorn
