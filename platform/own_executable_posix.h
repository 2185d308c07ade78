#ifndef LEXORN_PLATFORM_OWN_EXECUTABLE_POSIX_H_
#define LEXORN_PLATFORM_OWN_EXECUTABLE_POSIX_H_

namespace lexorn {

// The search behind holdOwnExecutable(), with its inputs given, so that a
// system without /proc can be tried. Opens, read-only and close-on-exec,
// the first of: `selfLink` (the /proc/self/exe link; nullptr skips it);
// `argv0` when it holds a slash; `argv0` in each folder of `searchPath`
// (colon-separated, an empty entry is the current folder), taking the
// first regular file there that may be executed. Returns the descriptor,
// or -1 when none opens.
int openExecutableFile(const char* selfLink, const char* argv0,
                       const char* searchPath);

// Opens `selfLink` as above for this process's hold, in place of
// /proc/self/exe, and holds the result as holdOwnExecutable() does.
void holdOwnExecutableFrom(const char* selfLink, const char* argv0);

// The held descriptor, or -1.
int heldOwnExecutable();

}  // namespace lexorn

#endif  // LEXORN_PLATFORM_OWN_EXECUTABLE_POSIX_H_
