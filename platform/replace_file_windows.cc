#include "platform/replace_file.h"

#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "platform/wide_text_windows.h"

namespace lexorn {

namespace {

// The errno that stands for the system's last error.
int lastErrno() {
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    default:
      return EIO;
  }
}

HANDLE openFile(const std::wstring& path, DWORD access, DWORD creation) {
  return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The folder part of `path`: up to its last separator, or "." for none.
std::wstring folderOf(const std::wstring& path) {
  size_t separator = path.find_last_of(L"\\/");
  return separator == std::wstring::npos ? std::wstring(L".") : path.substr(0, separator + 1);
}

}  // namespace

int readWholeFile(const std::string& path, std::string* content) {
  content->clear();
  const std::wstring wide = extendedPath(wideFromUtf8(path));
  if (wide.empty()) return ENOENT;
  DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return EISDIR;
  }
  HANDLE file = openFile(wide, GENERIC_READ, OPEN_EXISTING);
  if (file == INVALID_HANDLE_VALUE) return lastErrno();
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    return EINVAL;
  }
  char buffer[1 << 14];
  int error = 0;
  for (;;) {
    DWORD n = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &n, nullptr)) {
      error = lastErrno();
      break;
    }
    if (n == 0) break;
    content->append(buffer, n);
  }
  CloseHandle(file);
  if (error != 0) content->clear();
  return error;
}

int replaceFile(const std::string& path, std::string_view content) {
  const std::wstring target = extendedPath(wideFromUtf8(path));
  if (target.empty()) return ENOENT;
  // A name of its own for every writer, so that two savers never share one.
  static unsigned serial = 0;
  std::wstring temporary;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = target + L".new-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(serial++);
    file = openFile(temporary, GENERIC_WRITE, CREATE_NEW);
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return lastErrno();
  }
  if (file == INVALID_HANDLE_VALUE) return EEXIST;
  int error = 0;
  size_t done = 0;
  while (error == 0 && done < content.size()) {
    size_t left = content.size() - done;
    DWORD chunk = left < (1u << 30) ? static_cast<DWORD>(left) : (1u << 30);
    DWORD n = 0;
    if (!WriteFile(file, content.data() + done, chunk, &n, nullptr) || n == 0) {
      error = lastErrno();
    } else {
      done += n;
    }
  }
  if (error == 0 && !FlushFileBuffers(file)) error = lastErrno();
  if (!CloseHandle(file) && error == 0) error = lastErrno();
  if (error == 0 && !MoveFileExW(temporary.c_str(), target.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = lastErrno();
  }
  if (error != 0) DeleteFileW(temporary.c_str());
  return error;
}

int updateFile(const std::string& path,
               const std::function<int(const std::string& current, int readError,
                                       std::string* next)>& update) {
  // The lock is a named mutex of the session, named after the folder (a
  // folder cannot be locked here as it can on Linux), so that every updater
  // of a file in the same folder waits for the others. Without it (a name
  // that cannot be made) the update still runs, only unguarded.
  std::wstring folder = extendedPath(folderOf(wideFromUtf8(path)));
  CharLowerBuffW(folder.data(), static_cast<DWORD>(folder.size()));
  uint64_t hash = 14695981039346656037u;  // FNV-1a
  for (wchar_t c : folder) {
    hash = (hash ^ static_cast<uint16_t>(c)) * 1099511628211u;
  }
  wchar_t name[64];
  swprintf(name, 64, L"Local\\lexorn-update-%016llx", static_cast<unsigned long long>(hash));
  HANDLE lock = CreateMutexW(nullptr, FALSE, name);
  if (lock != nullptr) WaitForSingleObject(lock, INFINITE);  // abandoned counts as taken
  std::string current;
  int error = readWholeFile(path, &current);
  if (error == 0 || error == ENOENT) {
    std::string next;
    error = update(current, error, &next);
    if (error == 0) error = replaceFile(path, next);
  }
  if (lock != nullptr) {
    ReleaseMutex(lock);
    CloseHandle(lock);
  }
  return error;
}

}  // namespace lexorn
