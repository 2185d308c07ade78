#ifndef LEXORN_PLATFORM_EXECUTABLE_PATH_H_
#define LEXORN_PLATFORM_EXECUTABLE_PATH_H_

#include <string>

namespace lexorn {

// Stores the full path of the running program's executable file in *path and
// returns true, or returns false when the system cannot tell. The path has no
// length cap: a program installed in a deep folder still finds itself.
bool executablePath(std::string* path);

}  // namespace lexorn

#endif  // LEXORN_PLATFORM_EXECUTABLE_PATH_H_
