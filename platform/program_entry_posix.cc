#include "platform/program_entry.h"

#include "platform/own_executable.h"
#include "platform/standard_streams.h"

namespace lexorn {

int runProgram(int argc, char** argv, int (*body)(int, char**)) {
  // Streams first: a closed standard stream must not become the hold.
  reserveStandardStreams();
  holdOwnExecutable(argc > 0 ? argv[0] : nullptr);
  return body(argc, argv);
}

}  // namespace lexorn
