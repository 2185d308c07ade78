#ifndef LEXORN_PLATFORM_RENAME_FILE_H_
#define LEXORN_PLATFORM_RENAME_FILE_H_

namespace lexorn {

// Renames the file `from` to `to` (UTF-8 on Windows), replacing a file
// already called `to`, in one step, so that a reader sees the old file or
// the new one and never half of one. True on success.
bool renameOver(const char* from, const char* to);

}  // namespace lexorn

#endif  // LEXORN_PLATFORM_RENAME_FILE_H_
