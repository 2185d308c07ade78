// Started by own_executable_test: holds its own executable as the program
// does and prints the size of the file it holds ("none" when it holds
// nothing).
//
//   own_executable_probe [--wait] [--self-link PATH]
//
// --wait prints "ready" and waits for a line on standard input before the
// hold, so that the test can delete or replace the file that was started.
// --self-link stands PATH in for /proc/self/exe.

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/own_executable_posix.h"
#include "platform/read_only_file.h"

int main(int argc, char** argv) {
  bool wait = false;
  const char* selfLink = "/proc/self/exe";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--wait") == 0) {
      wait = true;
    } else if (std::strcmp(argv[i], "--self-link") == 0 && i + 1 < argc) {
      selfLink = argv[++i];
    }
  }
  if (wait) {
    std::puts("ready");
    std::fflush(stdout);
    char line[16];
    if (std::fgets(line, sizeof line, stdin) == nullptr) return 2;
  }
  lexorn::holdOwnExecutableFrom(selfLink, argv[0]);
  lexorn::ReadOnlyFile file;
  if (!file.openOwnExecutable()) {
    std::puts("none");
    return 0;
  }
  std::printf("%llu\n", static_cast<unsigned long long>(file.size()));
  return 0;
}
