#ifndef LEXORN_PLATFORM_TEXT_FILE_H_
#define LEXORN_PLATFORM_TEXT_FILE_H_

#include <cstdio>

namespace lexorn {

// Opens the file at `path` (UTF-8 on Windows) for reading its bytes as they
// are: no line-end translation and no end-of-file character on Windows.
// nullptr when it cannot be opened.
std::FILE* openForReading(const char* path);

}  // namespace lexorn

#endif  // LEXORN_PLATFORM_TEXT_FILE_H_
