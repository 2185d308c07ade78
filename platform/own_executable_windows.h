#ifndef LEXORN_PLATFORM_OWN_EXECUTABLE_WINDOWS_H_
#define LEXORN_PLATFORM_OWN_EXECUTABLE_WINDOWS_H_

#include <string>

namespace lexorn {

// The full name of the running program's executable, at any length; empty
// when the system cannot tell.
std::wstring ownModuleFileName();

// The handle that holdOwnExecutable() holds (a HANDLE), or
// INVALID_HANDLE_VALUE. Holds the file first when nothing did.
void* heldOwnExecutable();

}  // namespace lexorn

#endif  // LEXORN_PLATFORM_OWN_EXECUTABLE_WINDOWS_H_
