#include "platform/prefault.h"

namespace lexorn {

// Nothing is asked for here: the pages fault in as they are written.
void prefaultForWriting(void* data, size_t size) {
  (void)data;
  (void)size;
}

}  // namespace lexorn
