/*
 * POSIX rename() replaces an existing target atomically, so one call suffices.
 */
#include "platform/rename_file.h"

#include <cstdio>

namespace lexorn {

bool renameOver(const char* from, const char* to) { return std::rename(from, to) == 0; }

}  // namespace lexorn
