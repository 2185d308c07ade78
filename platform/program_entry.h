#ifndef LEXORN_PLATFORM_PROGRAM_ENTRY_H_
#define LEXORN_PLATFORM_PROGRAM_ENTRY_H_

namespace lexorn {

// Runs `body` as the whole program from main() and returns its exit
// status. First holds the program's own executable (own_executable.h), so
// that nothing can take it away before the dictionary is read.
//
// On Linux `body` gets main's arguments as they are. On Windows it gets
// the command line's arguments in UTF-8 (whatever the code page, so that
// a name such as levél.txt survives to ReadOnlyFile and openForReading()),
// standard streams that pass bytes unchanged, and, where standard output
// or error is a console, a console that shows each line as UTF-8 where it
// reads as UTF-8 and as ISO 8859-2 otherwise. Redirected output is the
// bytes that `body` wrote, exactly as on Linux.
int runProgram(int argc, char** argv, int (*body)(int, char**));

}  // namespace lexorn

#endif  // LEXORN_PLATFORM_PROGRAM_ENTRY_H_
