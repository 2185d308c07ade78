/*
 * Checks that executablePath() yields an absolute path to a regular file, the running test binary.
 */
#include "platform/executable_path.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "gtest/gtest.h"

namespace lexorn {
namespace {

TEST(ExecutablePath, NamesTheRunningProgram) {
  std::string path;
  ASSERT_TRUE(executablePath(&path));
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path[0], '/');
  // Ties the test to its binary's name: renaming that binary fails here.
  EXPECT_NE(path.find("platform_test"), std::string::npos) << path;
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
}

}  // namespace
}  // namespace lexorn
