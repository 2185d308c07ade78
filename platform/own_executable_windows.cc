#include "platform/own_executable.h"

#include <windows.h>

#include "platform/own_executable_windows.h"
#include "platform/wide_text_windows.h"

namespace lexorn {

namespace {

HANDLE heldHandle = INVALID_HANDLE_VALUE;
bool holdTried = false;

}  // namespace

std::wstring ownModuleFileName() {
  // The name is cut to the buffer without an error on some systems, so
  // grow the buffer until the name fits with room to spare.
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return std::wstring();
    if (length < name.size() - 1) {
      name.resize(length);
      return name;
    }
    if (name.size() >= (1u << 16)) return std::wstring();  // past any Windows path
    name.resize(name.size() * 2);
  }
}

void holdOwnExecutable(const char* /*argv0*/) {
  if (holdTried) return;
  holdTried = true;
  // Windows itself keeps a running executable from being deleted or
  // overwritten, but it may be renamed and another file put in its place.
  const std::wstring path = extendedPath(ownModuleFileName());
  if (path.empty()) return;
  heldHandle = CreateFileW(path.c_str(), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

void* heldOwnExecutable() {
  if (!holdTried) holdOwnExecutable(nullptr);
  return heldHandle;
}

}  // namespace lexorn
