#ifndef LEXORN_UTIL_TEST_RANDOM_H_
#define LEXORN_UTIL_TEST_RANDOM_H_

// A small random source for the differential tests: a linear congruential
// generator, so that a seed gives the same cases with every compiler and
// standard library.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lexorn {

class TestRandom {
 public:
  explicit TestRandom(uint32_t seed) : seed_(seed) {}

  // A number below `n` (n > 0).
  unsigned next(unsigned n) {
    seed_ = seed_ * 1103515245u + 12345u;
    return (seed_ >> 16) % n;
  }

  // `length` bytes drawn from `letters`.
  std::string fixed(size_t length, std::string_view letters) {
    std::string s;
    for (size_t i = 0; i < length; ++i) s += letters[next(static_cast<unsigned>(letters.size()))];
    return s;
  }

  // minLength to maxLength bytes drawn from `letters`.
  std::string text(int minLength, int maxLength, std::string_view letters) {
    const int length = minLength + static_cast<int>(next(maxLength - minLength + 1));
    return fixed(static_cast<size_t>(length), letters);
  }

 private:
  uint32_t seed_;
};

}  // namespace lexorn

#endif  // LEXORN_UTIL_TEST_RANDOM_H_
