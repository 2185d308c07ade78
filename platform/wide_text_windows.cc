#include "platform/wide_text_windows.h"

#include <windows.h>

namespace lexorn {

namespace {

constexpr UINT kIso88592 = 28592;

// Converts with `codePage`; false when `flags` make it refuse the bytes.
bool toWide(UINT codePage, DWORD flags, std::string_view text, std::wstring* wide) {
  wide->clear();
  if (text.empty()) return true;
  if (text.size() > 0x7fffffff) return false;
  const int length = static_cast<int>(text.size());
  int needed = MultiByteToWideChar(codePage, flags, text.data(), length, nullptr, 0);
  if (needed <= 0) return false;
  wide->resize(static_cast<size_t>(needed));
  return MultiByteToWideChar(codePage, flags, text.data(), length, wide->data(), needed) ==
         needed;
}

}  // namespace

std::wstring wideFromUtf8(std::string_view text) {
  std::wstring wide;
  if (!toWide(CP_UTF8, MB_ERR_INVALID_CHARS, text, &wide)) toWide(CP_ACP, 0, text, &wide);
  return wide;
}

std::string utf8FromWide(std::wstring_view text) {
  std::string bytes;
  if (text.empty() || text.size() > 0x7fffffff) return bytes;
  const int length = static_cast<int>(text.size());
  int needed = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return bytes;
  bytes.resize(static_cast<size_t>(needed));
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), needed, nullptr, nullptr);
  return bytes;
}

std::wstring extendedPath(const std::wstring& path) {
  if (path.empty()) return path;
  if (path.rfind(L"\\\\?\\", 0) == 0 || path.rfind(L"\\\\.\\", 0) == 0) return path;
  DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return std::wstring();
  std::wstring full(needed, L'\0');
  DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return std::wstring();
  full.resize(length);
  // Short paths stay as they are, so that device names (NUL, CON) keep
  // their meaning; the prefix leaves a margin for a name added to a folder.
  if (full.size() < MAX_PATH - 12) return full;
  if (full.rfind(L"\\\\.\\", 0) == 0 || full.rfind(L"\\\\?\\", 0) == 0) return full;
  if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

std::wstring consoleText(std::string_view line) {
  std::wstring wide;
  if (toWide(CP_UTF8, MB_ERR_INVALID_CHARS, line, &wide)) return wide;
  if (toWide(kIso88592, 0, line, &wide)) return wide;
  toWide(1250, 0, line, &wide);  // Windows-1250 holds the same letters
  return wide;
}

}  // namespace lexorn
