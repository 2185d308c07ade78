#include "platform/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace lexorn {

void reserveStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int opened = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
    if (opened >= 0 && opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

StandardErrorMuted::StandardErrorMuted() {
  std::fflush(stderr);
  int null = open("/dev/null", O_WRONLY);
  if (null < 0) return;
  saved_ = dup(2);
  if (saved_ >= 0 && dup2(null, 2) < 0) {
    close(saved_);
    saved_ = -1;
  }
  close(null);
}

StandardErrorMuted::~StandardErrorMuted() {
  std::fflush(stderr);
  if (saved_ < 0) return;
  dup2(saved_, 2);
  close(saved_);
}

}  // namespace lexorn
