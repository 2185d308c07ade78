// The Windows side of the platform layer: names with accents and past 260
// characters, files that another handle holds open for writing, text read
// byte for byte, files replaced whole, the program's own executable, and
// what a console shows.

#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/own_executable_windows.h"
#include "platform/read_only_file.h"
#include "platform/replace_file.h"
#include "platform/text_file.h"
#include "platform/wide_text_windows.h"

namespace lexorn {
namespace {

// A fresh folder for this run, under the system's temporary folder.
const std::wstring& tempFolder() {
  // Made once, on the first call, and shared by the tests that follow. The process id keeps
  // overlapping runs apart, and a folder left under the same id is simply reused.
  static const std::wstring folder = [] {
    wchar_t base[MAX_PATH + 1];
    DWORD length = GetTempPathW(MAX_PATH + 1, base);
    // GetTempPathW ends the path with a backslash, so the folder name is appended directly.
    std::wstring made = std::wstring(base, length) + L"lexorn_platform_" +
                        std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(made.c_str(), nullptr);
    return made;
  }();
  return folder;
}

// Makes only the last folder of the path, so its parents must exist. One that is already there
// counts as made.
bool makeFolder(const std::wstring& path) {
  return CreateDirectoryW(extendedPath(path).c_str(), nullptr) ||
         GetLastError() == ERROR_ALREADY_EXISTS;
}

// Empties a file that already exists. The share mode of 0 lets no other handle open the file until
// this one is closed.
bool writeFile(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(extendedPath(path).c_str(), GENERIC_WRITE, 0, nullptr,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
            written == bytes.size();
  // CloseHandle comes first so that the handle is closed even after a failed write.
  return CloseHandle(file) && ok;
}

// A failed open comes back as text that no test expects, so the failed comparison itself shows the
// cause.
std::string readThroughStdio(const std::string& path) {
  std::string bytes;
  std::FILE* in = openForReading(path.c_str());
  if (in == nullptr) return "(cannot open)";
  char buffer[256];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, n);
  std::fclose(in);
  return bytes;
}

// Asks for as many bytes as size() reports; a shorter read trims the result, so that missing bytes
// show up as a difference and not as trailing zeros.
std::string readWhole(const ReadOnlyFile& file) {
  std::string bytes(static_cast<size_t>(file.size()), '\0');
  int64_t n = file.readAt(0, bytes.data(), bytes.size());
  return n < 0 ? "(read error)" : bytes.substr(0, static_cast<size_t>(n));
}

// CR LF line ends and a Ctrl-Z byte, which a text-mode read would change.
const char kText[] = "alma\r\nk\xC3\xB6rte\x1A vége\r\n";

// Grows the path one folder at a time, since CreateDirectoryW makes one level per call, until it
// is past 300 characters and so well over MAX_PATH (260). Both ways of reading then have to find
// the file by its UTF-8 name.
TEST(WindowsFiles, NamesWithAccentsAndPastTheOldLimit) {
  std::wstring deep = tempFolder() + L"\\mély-mappa";
  ASSERT_TRUE(makeFolder(deep));
  while (deep.size() <= 300) {
    deep += L"\\egy-hosszú-mappanév-ékezetekkel-és-ő-ű-betűkkel";
    ASSERT_TRUE(makeFolder(deep));
  }
  for (const std::wstring& path :
       {tempFolder() + L"\\levél-ő-ű.txt", deep + L"\\levél.txt"}) {
    const std::string name = utf8FromWide(path);
    SCOPED_TRACE(name);
    ASSERT_TRUE(writeFile(path, kText));
    ReadOnlyFile file;
    ASSERT_TRUE(file.open(name.c_str()));
    EXPECT_EQ(readWhole(file), kText);
    EXPECT_EQ(readThroughStdio(name), kText);
  }
}

// Windows checks sharing in both directions: the writer allows other readers, and each reader must
// in turn allow the writer's access, or its open fails with a sharing violation.
TEST(WindowsFiles, ReadsAFileThatIsOpenForWriting) {
  const std::wstring path = tempFolder() + L"\\being-written.txt";
  HANDLE writer = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(writer, "abc", 3, &written, nullptr));
  const std::string name = utf8FromWide(path);
  ReadOnlyFile file;
  EXPECT_TRUE(file.open(name.c_str()));
  EXPECT_EQ(readWhole(file), "abc");
  EXPECT_EQ(readThroughStdio(name), "abc");
  file.close();
  CloseHandle(writer);
}

// The steps build on each other: the file must be missing at first, and each later check expects
// the content that the step before it left.
TEST(WindowsFiles, ReplacesAndUpdatesFilesWhole) {
  const std::wstring folder = tempFolder() + L"\\szavak-ő";
  ASSERT_TRUE(makeFolder(folder));
  const std::string path = utf8FromWide(folder + L"\\lista.txt");
  DeleteFileW((folder + L"\\lista.txt").c_str());  // left by an earlier run
  std::string content;
  EXPECT_EQ(readWholeFile(path, &content), ENOENT);
  EXPECT_EQ(readWholeFile(utf8FromWide(folder), &content), EISDIR);

  // The first save makes the file, later ones replace it.
  ASSERT_EQ(replaceFile(path, "alma\r\n"), 0);
  ASSERT_EQ(replaceFile(path, "alma\r\nk\xC3\xB6rte\r\n"), 0);
  ASSERT_EQ(readWholeFile(path, &content), 0);
  EXPECT_EQ(content, "alma\r\nk\xC3\xB6rte\r\n");

  // Starts at -1 so that a 0 afterwards shows that the callback ran and was told of no read error.
  int seenError = -1;
  ASSERT_EQ(updateFile(path,
                       [&](const std::string& current, int readError, std::string* next) {
                         seenError = readError;
                         *next = current + "szilva\r\n";
                         return 0;
                       }),
            0);
  EXPECT_EQ(seenError, 0);
  ASSERT_EQ(readWholeFile(path, &content), 0);
  EXPECT_EQ(content, "alma\r\nk\xC3\xB6rte\r\nszilva\r\n");
  // An update that gives up leaves the file alone.
  EXPECT_EQ(updateFile(path, [](const std::string&, int, std::string*) { return EINVAL; }),
            EINVAL);
  ASSERT_EQ(readWholeFile(path, &content), 0);
  EXPECT_EQ(content, "alma\r\nk\xC3\xB6rte\r\nszilva\r\n");
  // No temporary file is left beside it.
  WIN32_FIND_DATAW found;
  // The pattern has to match the temporary names used for saving, or the search finds nothing
  // whatever is left.
  HANDLE search = FindFirstFileW((folder + L"\\*.new-*").c_str(), &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE);
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

TEST(WindowsOwnExecutable, HoldsTheRunningProgram) {
  const std::wstring name = ownModuleFileName();
  ASSERT_FALSE(name.empty());
  WIN32_FILE_ATTRIBUTE_DATA info;
  ASSERT_TRUE(GetFileAttributesExW(extendedPath(name).c_str(), GetFileExInfoStandard, &info));
  ReadOnlyFile file;
  ASSERT_TRUE(file.openOwnExecutable());
  // The size comes in two 32-bit halves; the high one is widened first, because shifting a 32-bit
  // value by 32 is undefined.
  EXPECT_EQ(file.size(), (uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
  char magic[2];
  ASSERT_EQ(file.readAt(0, magic, 2), 2);
  // Windows executables begin with these two bytes.
  EXPECT_EQ(std::string(magic, 2), "MZ");
  // A second file through the same hold, after the first one is closed.
  file.close();
  // Needs close() to have left the process-wide hold open: holdOwnExecutable() tries only once, so
  // a lost hold would not be made again.
  EXPECT_TRUE(file.openOwnExecutable());
}

TEST(WideText, ConvertsNamesAndExtendsLongPaths) {
  const std::string name = "levél-ő-ű.txt";
  EXPECT_EQ(utf8FromWide(wideFromUtf8(name)), name);
  EXPECT_EQ(wideFromUtf8(name), L"levél-ő-ű.txt");
  EXPECT_EQ(extendedPath(L"C:\\a\\b.txt"), L"C:\\a\\b.txt");
  EXPECT_EQ(extendedPath(L"C:\\a\\..\\b.txt"), L"C:\\b.txt");
  const std::wstring tail(300, L'x');
  EXPECT_EQ(extendedPath(L"C:\\" + tail), L"\\\\?\\C:\\" + tail);
  EXPECT_EQ(extendedPath(L"\\\\server\\share\\" + tail), L"\\\\?\\UNC\\server\\share\\" + tail);
  EXPECT_EQ(extendedPath(L"\\\\?\\C:\\a"), L"\\\\?\\C:\\a");
}

// The 8-bit line cannot be UTF-8, as 0xF6 is followed by a plain "r". Its 0xF5 must show as ő
// (U+0151); ISO 8859-1 would give õ, so the case tells the two encodings apart.
TEST(ConsoleText, ShowsEachLineInItsOwnEncoding) {
  const struct {
    const char* bytes;
    const wchar_t* shown;
  } cases[] = {
      {"alma\tfa, \n", L"alma\tfa, \n"},
      {"k\xC3\xB6rte\tk\xC5\x91r, \n", L"körte\tkőr, \n"},   // UTF-8
      {"k\xF6rte\tk\xF5r, \xFB\n", L"körte\tkőr, ű\n"},       // ISO 8859-2
      {"\xC3\n", L"\u0102\n"},                                // cut UTF-8 is 8-bit
      {"", L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(consoleText(c.bytes), c.shown) << c.bytes;
  }
}

}  // namespace
}  // namespace lexorn
