#include "platform/prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace lexorn {

void prefaultForWriting(void* data, size_t size) {
#if defined(MADV_POPULATE_WRITE)
  // madvise() takes whole pages: the pages that lie wholly inside the
  // buffer are populated, the partial ones at its ends fault as usual.
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pageSize <= 0 || data == nullptr) return;
  const uintptr_t page = static_cast<uintptr_t>(pageSize);
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + page - 1) & ~(page - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) & ~(page - 1);
  if (begin < end) {
    (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
  }
#else
  (void)data;
  (void)size;
#endif
}

}  // namespace lexorn
