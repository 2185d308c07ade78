/*
 * Reads a regular file at given offsets with pread(), so that reads share no file position. open()
 * first drops any file held before, and a failed open leaves the object closed with size 0.
 */
#include "platform/read_only_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

namespace lexorn {

ReadOnlyFile::~ReadOnlyFile() { close(); }

bool ReadOnlyFile::open(const char* path) {
  close();
  if (path == nullptr) return false;
  // Non-blocking so that opening a FIFO cannot wait for a writer; it is
  // refused below anyway.
  int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  size_ = static_cast<uint64_t>(info.st_size);
  return true;
}

int64_t ReadOnlyFile::readAt(uint64_t offset, void* buffer,
                             size_t length) const {
  if (fd_ < 0) return -1;
  constexpr uint64_t kMaxOffset = std::numeric_limits<off_t>::max();
  char* out = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < length) {
    // Written as a subtraction because offset + done could wrap round in 64 bits.
    if (offset > kMaxOffset - done) break;  // beyond any file: end of data
    ssize_t n = pread(fd_, out + done, length - done,
                      static_cast<off_t>(offset + done));
    if (n < 0) {
      // A signal came before any data was read; the same range is tried again.
      if (errno == EINTR) continue;
      return -1;
    }
    // End of file: the caller gets the shorter count.
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<int64_t>(done);
}

void ReadOnlyFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  size_ = 0;
}

}  // namespace lexorn
