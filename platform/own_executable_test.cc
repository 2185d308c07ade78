// The running program finds its own executable, and with it the dictionary,
// when the file has been deleted or replaced since it started, when its
// path is too long to name, and where /proc is missing. A probe program
// is started in each situation and says how large the file it holds is.

#include "platform/own_executable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/own_executable_posix.h"
#include "util/test_program.h"

namespace lexorn {
namespace {

std::string tempDir() {
  static const std::string dir = makeTestFolder("own_executable");
  return dir;
}

// Writes `content` as a file in the folder `dirFd`, with `mode`.
bool writeAt(int dirFd, const char* name, const std::string& content, mode_t mode) {
  int fd = openat(dirFd, name, O_WRONLY | O_CREAT | O_TRUNC, mode);
  if (fd < 0) return false;
  bool ok = write(fd, content.data(), content.size()) ==
            static_cast<ssize_t>(content.size());
  return close(fd) == 0 && ok;
}

const std::string& probeBytes() {
  static const std::string bytes =
      readFileBytes(std::string(LEXORN_BINARY_DIR) + "/platform/own_executable_probe");
  return bytes;
}

// A running probe: its input and output are pipes.
struct Probe {
  pid_t pid = -1;
  std::FILE* in = nullptr;   // the probe's standard input
  std::FILE* out = nullptr;  // its standard output

  std::string readLine() {
    char line[64];
    if (out == nullptr || std::fgets(line, sizeof line, out) == nullptr) return "";
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

  // Lets a waiting probe go on; returns its answer once it has ended.
  std::string finish() {
    if (in != nullptr) {
      std::fputs("go\n", in);
      std::fclose(in);
      in = nullptr;
    }
    std::string answer = readLine();
    if (out != nullptr) std::fclose(out);
    out = nullptr;
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    pid = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? answer : "failed";
  }
};

// Starts `program` (a path, resolved in `dirFd` when not -1) as `argv0`,
// with PATH set to `path`.
Probe start(int dirFd, const std::string& program, const std::string& argv0,
            const std::vector<std::string>& args, const std::string& path) {
  int toProbe[2], fromProbe[2];
  Probe probe;
  if (pipe(toProbe) != 0) return probe;
  if (pipe(fromProbe) != 0) return probe;
  probe.pid = fork();
  if (probe.pid == 0) {
    dup2(toProbe[0], 0);
    dup2(fromProbe[1], 1);
    close(toProbe[1]);
    close(fromProbe[0]);
    if (dirFd != -1 && fchdir(dirFd) != 0) _exit(126);
    std::vector<char*> argv = execArguments(argv0, args);
    std::string pathVariable = "PATH=" + path;
    char* envp[] = {pathVariable.data(), nullptr};
    execve(program.c_str(), argv.data(), envp);
    _exit(127);
  }
  close(toProbe[0]);
  close(fromProbe[1]);
  probe.in = fdopen(toProbe[1], "w");
  probe.out = fdopen(fromProbe[0], "r");
  return probe;
}

class OwnExecutableTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(probeBytes().empty());
    ASSERT_FALSE(tempDir().empty());
    copy_ = tempDir() + "/probe";
    ASSERT_TRUE(writeAt(AT_FDCWD, copy_.c_str(), probeBytes(), 0755));
  }
  void TearDown() override { unlink(copy_.c_str()); }

  std::string expected() const { return std::to_string(probeBytes().size()); }

  std::string copy_;
};

TEST_F(OwnExecutableTest, Normal) {
  EXPECT_EQ(start(-1, copy_, copy_, {}, "").finish(), expected());
}

TEST_F(OwnExecutableTest, DeletedOrReplacedBeforeTheHold) {
  const std::string replacement = tempDir() + "/replacement";
  ASSERT_TRUE(writeAt(AT_FDCWD, replacement.c_str(), "#!/bin/sh\n", 0755));
  for (bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replaced" : "deleted");
    ASSERT_TRUE(writeAt(AT_FDCWD, copy_.c_str(), probeBytes(), 0755));
    Probe probe = start(-1, copy_, copy_, {"--wait"}, "");
    ASSERT_EQ(probe.readLine(), "ready");
    if (replace) {
      // As a package upgrade does: the new file is renamed over the old.
      ASSERT_EQ(rename(replacement.c_str(), copy_.c_str()), 0);
    } else {
      ASSERT_EQ(unlink(copy_.c_str()), 0);
    }
    EXPECT_EQ(probe.finish(), expected());
  }
}

TEST_F(OwnExecutableTest, PathLongerThanTheKernelNames) {
  // Folders nested past 4096 bytes of path, made and entered relative to
  // each other since no call takes the whole path.
  std::vector<int> folders = {open(tempDir().c_str(), O_RDONLY | O_DIRECTORY)};
  ASSERT_GE(folders.back(), 0);
  const std::string name(200, 'd');
  size_t length = tempDir().size();
  while (length <= 4096 + 100) {
    ASSERT_EQ(mkdirat(folders.back(), name.c_str(), 0700), 0);
    folders.push_back(openat(folders.back(), name.c_str(), O_RDONLY | O_DIRECTORY));
    ASSERT_GE(folders.back(), 0);
    length += name.size() + 1;
  }
  ASSERT_TRUE(writeAt(folders.back(), "probe", probeBytes(), 0755));
  EXPECT_EQ(start(folders.back(), "./probe", "./probe", {}, "").finish(), expected());

  unlinkat(folders.back(), "probe", 0);
  for (size_t i = folders.size() - 1; i > 0; --i) {
    close(folders[i]);
    unlinkat(folders[i - 1], name.c_str(), AT_REMOVEDIR);
  }
  close(folders[0]);
}

TEST_F(OwnExecutableTest, WithoutProcFallsBackToArgv0AndPath) {
  const std::vector<std::string> noProc = {"--self-link", tempDir() + "/no-proc/exe"};
  const int dir = open(tempDir().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(dir, 0);
  const struct {
    const char* name;
    int cwd;
    std::string argv0;
    std::string path;
    std::string answer;
  } cases[] = {
      {"absolute argv0", -1, copy_, "", expected()},
      {"relative argv0", dir, "./probe", "", expected()},
      {"found on PATH", -1, "probe", "/nonexistent-folder:" + tempDir(), expected()},
      {"empty PATH entry is the current folder", dir, "probe", "/nonexistent-folder:", expected()},
      {"nowhere to be found", -1, "probe", "/nonexistent-folder", "none"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(start(c.cwd, copy_, c.argv0, noProc, c.path).finish(), c.answer) << c.name;
  }
  close(dir);
}

// The PATH search takes what a shell would run: a regular file that may be
// executed, in the first folder that has one.
TEST(OpenExecutableFile, SearchesPathLikeAShell) {
  const std::string base = tempDir() + "/search";
  for (const char* folder : {"", "/a", "/b", "/c", "/c/tool"}) {
    ASSERT_EQ(mkdir((base + folder).c_str(), 0700), 0) << folder;
  }
  ASSERT_TRUE(writeAt(AT_FDCWD, (base + "/a/tool").c_str(), "not executable", 0644));
  ASSERT_TRUE(writeAt(AT_FDCWD, (base + "/b/tool").c_str(), "run me", 0755));
  const struct {
    const char* argv0;
    std::string path;
    off_t size;  // of the file opened; -1 for none
  } cases[] = {
      {"tool", base + "/a:" + base + "/b", 6},
      {"tool", base + "/c:" + base + "/b", 6},  // c/tool is a folder
      {"tool", base + "/a", -1},
      {"", base + "/b", -1},
      {nullptr, base + "/b", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    int fd = openExecutableFile(nullptr, c.argv0, c.path.c_str());
    struct stat info;
    EXPECT_EQ(fd >= 0 && fstat(fd, &info) == 0 ? info.st_size : -1, c.size);
    if (fd >= 0) close(fd);
  }
  EXPECT_EQ(openExecutableFile(nullptr, "tool", nullptr), -1);
}

}  // namespace
}  // namespace lexorn
