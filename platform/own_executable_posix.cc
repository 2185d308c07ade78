#include "platform/own_executable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/own_executable_posix.h"

namespace lexorn {

namespace {

// Set once, by the first hold; never closed, so that every later reader
// sees the file that was started.
int heldFd = -1;
bool holdTried = false;

int openRegular(const char* path) {
  int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

int openExecutableFile(const char* selfLink, const char* argv0,
                       const char* searchPath) {
  if (selfLink != nullptr) {
    // Opening the link follows it to the running file itself, whatever has
    // become of its name.
    int fd = openRegular(selfLink);
    if (fd >= 0) return fd;
  }
  if (argv0 == nullptr || argv0[0] == '\0') return -1;
  if (std::strchr(argv0, '/') != nullptr) return openRegular(argv0);
  if (searchPath == nullptr) return -1;
  // A shell found the program this way; find it the same way.
  const char* start = searchPath;
  for (;;) {
    const char* end = std::strchr(start, ':');
    size_t length = end != nullptr ? static_cast<size_t>(end - start) : std::strlen(start);
    std::string folder = length > 0 ? std::string(start, length) : std::string(".");
    std::string candidate = folder + "/" + argv0;
    if (access(candidate.c_str(), X_OK) == 0) {
      int fd = openRegular(candidate.c_str());
      if (fd >= 0) return fd;
    }
    if (end == nullptr) return -1;
    start = end + 1;
  }
}

void holdOwnExecutableFrom(const char* selfLink, const char* argv0) {
  if (holdTried) return;
  holdTried = true;
  heldFd = openExecutableFile(selfLink, argv0, std::getenv("PATH"));
}

void holdOwnExecutable(const char* argv0) {
  holdOwnExecutableFrom("/proc/self/exe", argv0);
}

int heldOwnExecutable() {
  if (!holdTried) holdOwnExecutable(nullptr);
  return heldFd;
}

}  // namespace lexorn
