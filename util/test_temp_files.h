#ifndef LEXORN_UTIL_TEST_TEMP_FILES_H_
#define LEXORN_UTIL_TEST_TEMP_FILES_H_

// For tests only: paths of temporary files and folders that are removed when
// the test program exits. A failed assertion leaves its test early, past any
// clean-up at the test's end; the removal at exit still runs.

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "gtest/gtest.h"

namespace lexorn {

namespace test_temp_files_internal {

class Registry {
 public:
  ~Registry() {
    std::error_code ignored;
    for (const std::string& path : paths_) std::filesystem::remove_all(path, ignored);
  }
  void add(const std::string& path) { paths_.insert(path); }

 private:
  std::set<std::string> paths_;
};

}  // namespace test_temp_files_internal

// A path under the test folder, unique to this process and `name`. Whatever
// is made there (a file or a whole folder) is removed at exit.
inline std::string testTempPath(const std::string& name) {
  static test_temp_files_internal::Registry registry;
  std::string path = ::testing::TempDir() + "lexorn_test_" +
                     std::to_string(getpid()) + "_" + name;
  registry.add(path);
  return path;
}

}  // namespace lexorn

#endif  // LEXORN_UTIL_TEST_TEMP_FILES_H_
