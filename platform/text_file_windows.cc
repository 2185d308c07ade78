#include "platform/text_file.h"

#include <string>

#include "platform/wide_text_windows.h"

namespace lexorn {

std::FILE* openForReading(const char* path) {
  if (path == nullptr || path[0] == '\0') return nullptr;
  const std::wstring wide = extendedPath(wideFromUtf8(path));
  if (wide.empty()) return nullptr;
  // Binary: the bytes of the text as they are on disk, CR LF included.
  return _wfopen(wide.c_str(), L"rb");
}

}  // namespace lexorn
