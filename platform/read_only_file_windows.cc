#include "platform/read_only_file.h"

#include <windows.h>

#include <limits>
#include <string>

#include "platform/own_executable_windows.h"
#include "platform/wide_text_windows.h"

namespace lexorn {

namespace {

HANDLE asHandle(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

ReadOnlyFile::~ReadOnlyFile() { close(); }

bool ReadOnlyFile::adopt(intptr_t handle) {
  HANDLE file = asHandle(handle);
  BY_HANDLE_FILE_INFORMATION info;
  LARGE_INTEGER size;
  // Only files on disk: a pipe, a console or a device could block a read.
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
      !GetFileSizeEx(file, &size) || size.QuadPart < 0) {
    CloseHandle(file);
    return false;
  }
  handle_ = handle;
  size_ = static_cast<uint64_t>(size.QuadPart);
  return true;
}

bool ReadOnlyFile::open(const char* path) {
  close();
  if (path == nullptr || path[0] == '\0') return false;
  const std::wstring wide = extendedPath(wideFromUtf8(path));
  if (wide.empty()) return false;
  // Shared for writing and deletion too, so that a file that another
  // program has open for writing can still be read.
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  return adopt(reinterpret_cast<intptr_t>(file));
}

bool ReadOnlyFile::openOwnExecutable() {
  close();
  HANDLE held = static_cast<HANDLE>(heldOwnExecutable());
  if (held == INVALID_HANDLE_VALUE) return false;
  // A copy of the held handle, so that closing this file keeps the hold.
  HANDLE copy;
  if (!DuplicateHandle(GetCurrentProcess(), held, GetCurrentProcess(), &copy, 0, FALSE,
                       DUPLICATE_SAME_ACCESS)) {
    return false;
  }
  return adopt(reinterpret_cast<intptr_t>(copy));
}

int64_t ReadOnlyFile::readAt(uint64_t offset, void* buffer, size_t length) const {
  if (handle_ == -1) return -1;
  constexpr uint64_t kMaxOffset = std::numeric_limits<int64_t>::max();
  constexpr size_t kMaxChunk = 1u << 30;
  char* out = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < length) {
    if (offset > kMaxOffset - done) break;  // beyond any file: end of data
    const uint64_t at = offset + done;
    OVERLAPPED position = {};
    position.Offset = static_cast<DWORD>(at);
    position.OffsetHigh = static_cast<DWORD>(at >> 32);
    const size_t chunk = length - done < kMaxChunk ? length - done : kMaxChunk;
    DWORD n = 0;
    if (!ReadFile(asHandle(handle_), out + done, static_cast<DWORD>(chunk), &n, &position)) {
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      return -1;
    }
    if (n == 0) break;
    done += n;
  }
  return static_cast<int64_t>(done);
}

void ReadOnlyFile::close() {
  if (handle_ != -1) CloseHandle(asHandle(handle_));
  handle_ = -1;
  size_ = 0;
}

}  // namespace lexorn
