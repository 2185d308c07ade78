#ifndef LEXORN_PLATFORM_REPLACE_FILE_H_
#define LEXORN_PLATFORM_REPLACE_FILE_H_

#include <string>
#include <string_view>

namespace lexorn {

// Reads the whole file at `path` into *content. Returns 0, or the errno of
// the failure (ENOENT for a missing file).
int readWholeFile(const std::string& path, std::string* content);

// Replaces the file at `path` with `content` so that a crash, a kill or a
// full disk at any moment leaves either the old file or the new one, never
// a part: the content goes to a new file beside it (same folder), is
// flushed to the disk, and is then renamed over the old one. The new file
// keeps the old one's permission bits. Returns 0, or the errno of the
// failure (the old file is then untouched and the new one removed).
int replaceFile(const std::string& path, std::string_view content);

}  // namespace lexorn

#endif  // LEXORN_PLATFORM_REPLACE_FILE_H_
