#ifndef LEXORN_UTIL_TEST_PROGRAM_H_
#define LEXORN_UTIL_TEST_PROGRAM_H_

// For tests only, on POSIX systems: what the tests that start a real
// program share. A temporary folder, whole files read and written, the
// argument vector of an exec call, and one run of a program with its
// standard streams captured.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "util/test_temp_files.h"

namespace lexorn {

// Makes the folder testTempPath(name) (removed at exit) and returns its
// path; "" when it can neither be made nor is there already.
inline std::string makeTestFolder(const std::string& name) {
  std::string path = testTempPath(name);
  struct stat info;
  if (mkdir(path.c_str(), 0700) == 0) return path;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? path : std::string();
}

// The bytes of the file at `path`; "" when it cannot be read.
inline std::string readFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// Replaces the file at `path` with `content`, byte for byte.
inline void writeFileBytes(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// The argument vector of an exec call: `argv0`, `args`, then a null
// pointer. It points into the strings, so they must outlive it.
inline std::vector<char*> execArguments(const std::string& argv0,
                                        const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(argv0.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  return argv;
}

struct RunResult {
  std::string out;
  std::string err;
  int status = -1;  // the exit status; -1 when the program did not exit
};

// Runs `program` with `args` and `input` as its standard input and waits
// for it to end. The three standard streams pass through the files stdin,
// stdout and stderr in `folder`, so a program that never reads its input
// cannot block. `inChild`, when given, runs in the child just before the
// program starts, to change its folder, streams, signals or environment.
inline RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::string& input, const std::string& folder,
                            const std::function<void()>& inChild = nullptr) {
  RunResult result;
  // Without a folder the streams' files would land in the root folder.
  if (folder.empty()) {
    result.err = "no folder for the program's streams";
    return result;
  }
  const std::string inPath = folder + "/stdin";
  const std::string outPath = folder + "/stdout";
  const std::string errPath = folder + "/stderr";
  writeFileBytes(inPath, input);
  std::vector<char*> argv = execArguments(program, args);
  pid_t pid = fork();
  if (pid < 0) return result;
  if (pid == 0) {
    int in = open(inPath.c_str(), O_RDONLY);
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (inChild) inChild();
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  result.out = readFileBytes(outPath);
  result.err = readFileBytes(errPath);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace lexorn

#endif  // LEXORN_UTIL_TEST_PROGRAM_H_
