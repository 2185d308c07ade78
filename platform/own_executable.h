#ifndef LEXORN_PLATFORM_OWN_EXECUTABLE_H_
#define LEXORN_PLATFORM_OWN_EXECUTABLE_H_

namespace lexorn {

// The running program's own executable file, which carries the dictionary.
//
// holdOwnExecutable() opens it and keeps it open until the process ends,
// so that it is read as it was started even when the file is replaced,
// moved or deleted afterwards (a package upgrade while the program runs).
// Call it first thing, with main's argv[0]; a second call does nothing.
// ReadOnlyFile::openOwnExecutable() then reads through that hold; without
// a hold it makes one itself, with no argv[0] to fall back on.
//
// Where it is found: on Linux through the /proc/self/exe link itself (not
// the path the link names, which is wrong for a deleted or replaced file
// and may be too long to name), else through argv[0], else by searching
// PATH for argv[0]. On Windows through the module file name.
void holdOwnExecutable(const char* argv0);

}  // namespace lexorn

#endif  // LEXORN_PLATFORM_OWN_EXECUTABLE_H_
