/*
 * POSIX streams treat text and binary alike, so "r" suffices.
 */
#include "platform/text_file.h"

namespace lexorn {

std::FILE* openForReading(const char* path) { return std::fopen(path, "r"); }

}  // namespace lexorn
