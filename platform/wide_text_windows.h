#ifndef LEXORN_PLATFORM_WIDE_TEXT_WINDOWS_H_
#define LEXORN_PLATFORM_WIDE_TEXT_WINDOWS_H_

#include <string>
#include <string_view>

namespace lexorn {

// Conversions between the program's byte strings and the UTF-16 strings of
// the Windows API.

// UTF-8 to UTF-16. Bytes that are not UTF-8 are read in the ANSI code page,
// as a name from an older program would be.
std::wstring wideFromUtf8(std::string_view text);

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf8FromWide(std::wstring_view text);

// The form of `path` that every file call accepts at any length: the full
// path, with the \\?\ prefix once it is near the 260-character limit. Empty
// when the path cannot be made full.
std::wstring extendedPath(const std::wstring& path);

// What a console should show for one line of output: the line as UTF-8
// where it is valid UTF-8, as ISO 8859-2 otherwise (the program writes each
// line in one of the two).
std::wstring consoleText(std::string_view line);

}  // namespace lexorn

#endif  // LEXORN_PLATFORM_WIDE_TEXT_WINDOWS_H_
