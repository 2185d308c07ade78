#ifndef LEXORN_PLATFORM_REPLACE_FILE_H_
#define LEXORN_PLATFORM_REPLACE_FILE_H_

#include <functional>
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

// Reads the file at `path`, hands its content to `update` (with the errno
// of the read, 0 or ENOENT for a missing file; other read errors end the
// update with that errno) and replaces the file with what `update` writes
// to *next, as replaceFile does. The whole update holds an exclusive lock
// that every updater of a file in the same folder takes, so that two
// processes updating one file at once never lose each other's changes.
// `update` returns 0 to go on, or an errno that ends the update with the
// file untouched. Returns 0, or the errno of the failure.
int updateFile(const std::string& path,
               const std::function<int(const std::string& current, int readError,
                                       std::string* next)>& update);

}  // namespace lexorn

#endif  // LEXORN_PLATFORM_REPLACE_FILE_H_
