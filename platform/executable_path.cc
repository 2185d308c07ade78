#include "platform/executable_path.h"

#include <unistd.h>

#include <vector>

namespace lexorn {

bool executablePath(std::string* path) {
  // readlink neither terminates nor reports truncation, so grow the buffer
  // until the link fits with room to spare.
  std::vector<char> buffer(256);
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return false;
    if (static_cast<size_t>(n) < buffer.size()) {
      path->assign(buffer.data(), static_cast<size_t>(n));
      return true;
    }
    if (buffer.size() >= (1u << 20)) return false;  // no real path is this long
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace lexorn
