#include "platform/standard_streams.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace lexorn {

void reserveStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (_get_osfhandle(fd) == -1 || _get_osfhandle(fd) == -2) {
      int opened = _open("NUL", fd == 0 ? _O_WRONLY : _O_RDONLY);
      if (opened >= 0 && opened != fd) {
        _dup2(opened, fd);
        _close(opened);
      }
    }
    // Bytes pass unchanged: no CR added before LF, no CR dropped, no end of
    // the input at a Ctrl-Z byte.
    _setmode(fd, _O_BINARY);
  }
}

StandardErrorMuted::StandardErrorMuted() {
  std::fflush(stderr);
  int null = _open("NUL", _O_WRONLY | _O_BINARY);
  if (null < 0) return;
  saved_ = _dup(2);
  if (saved_ >= 0 && _dup2(null, 2) != 0) {
    _close(saved_);
    saved_ = -1;
  }
  _close(null);
}

StandardErrorMuted::~StandardErrorMuted() {
  std::fflush(stderr);
  if (saved_ < 0) return;
  _dup2(saved_, 2);
  _close(saved_);
}

}  // namespace lexorn
