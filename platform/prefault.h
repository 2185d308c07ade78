#ifndef LEXORN_PLATFORM_PREFAULT_H_
#define LEXORN_PLATFORM_PREFAULT_H_

#include <cstddef>

namespace lexorn {

// Asks the system to back the `size` bytes at `data` with memory now, in
// one call, as a buffer about to be filled will need it. A large fresh
// buffer otherwise takes one page fault per page as it is first written,
// which costs a good part of the start-up. Only a hint: where the system
// offers no such call, or refuses, nothing happens.
void prefaultForWriting(void* data, size_t size);

}  // namespace lexorn

#endif  // LEXORN_PLATFORM_PREFAULT_H_
