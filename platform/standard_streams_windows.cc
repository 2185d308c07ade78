#include "platform/standard_streams.h"

#include <fcntl.h>
#include <io.h>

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

}  // namespace lexorn
