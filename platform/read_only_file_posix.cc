#include "platform/read_only_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

#include "platform/own_executable_posix.h"

namespace lexorn {

ReadOnlyFile::~ReadOnlyFile() { close(); }

bool ReadOnlyFile::adopt(intptr_t handle) {
  int fd = static_cast<int>(handle);
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
    ::close(fd);
    return false;
  }
  handle_ = fd;
  size_ = static_cast<uint64_t>(info.st_size);
  return true;
}

bool ReadOnlyFile::open(const char* path) {
  close();
  if (path == nullptr) return false;
  // Non-blocking so that opening a FIFO cannot wait for a writer; it is
  // refused by adopt() anyway.
  int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  return adopt(fd);
}

bool ReadOnlyFile::openOwnExecutable() {
  close();
  int held = heldOwnExecutable();
  if (held < 0) return false;
  // A copy of the held descriptor, so that closing this file keeps the
  // hold; reads are positioned, so the shared offset does not matter.
  int fd = fcntl(held, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) return false;
  return adopt(fd);
}

int64_t ReadOnlyFile::readAt(uint64_t offset, void* buffer,
                             size_t length) const {
  if (handle_ == -1) return -1;
  const int fd = static_cast<int>(handle_);
  constexpr uint64_t kMaxOffset = std::numeric_limits<off_t>::max();
  char* out = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < length) {
    if (offset > kMaxOffset - done) break;  // beyond any file: end of data
    ssize_t n = pread(fd, out + done, length - done,
                      static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<int64_t>(done);
}

void ReadOnlyFile::close() {
  if (handle_ != -1) ::close(static_cast<int>(handle_));
  handle_ = -1;
  size_ = 0;
}

}  // namespace lexorn
