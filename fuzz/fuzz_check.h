#ifndef LEXORN_FUZZ_FUZZ_CHECK_H_
#define LEXORN_FUZZ_FUZZ_CHECK_H_

#include <cstdio>
#include <cstdlib>

// Stops the fuzzer when an invariant fails, naming the condition and where it
// stands, so that a crash report says which promise was broken.
#define FUZZ_CHECK(condition)                                              \
  do {                                                                     \
    if (!(condition)) {                                                    \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, \
                   #condition);                                            \
      std::abort();                                                        \
    }                                                                      \
  } while (0)

#endif  // LEXORN_FUZZ_FUZZ_CHECK_H_
