#include "platform/rename_file.h"

#include <windows.h>

#include "platform/wide_text_windows.h"

namespace lexorn {

// The C library's rename() refuses to replace an existing file here.
bool renameOver(const char* from, const char* to) {
  const std::wstring source = extendedPath(wideFromUtf8(from));
  const std::wstring target = extendedPath(wideFromUtf8(to));
  return !source.empty() && !target.empty() &&
         MoveFileExW(source.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace lexorn
