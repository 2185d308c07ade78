/*
 * Runs ReadOnlyFile against real files in the test's temporary folder, first for the byte counts
 * of positioned reads, then for the paths that open() has to refuse.
 */
#include "platform/read_only_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "gtest/gtest.h"
#include "util/test_temp_files.h"

namespace lexorn {
namespace {

std::string testPath(const std::string& name) {
  return testTempPath("read_only_file_" + name);
}

TEST(ReadOnlyFile, ReadsAtAnyOffsetAndShortAtTheEnd) {
  const std::string path = testPath("data");
  std::FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  std::fputs("0123456789", out);
  std::fclose(out);

  ReadOnlyFile file;
  ASSERT_TRUE(file.open(path.c_str()));
  EXPECT_EQ(file.size(), 10u);
  // At offset 8 only 10 - 8 = 2 bytes remain, so a request for 4 returns 2; at 10 or beyond the
  // result is 0, not an error. For UINT64_MAX - 1, adding the length 4 would wrap round to 2, so
  // the bounds check must not add the two.
  const struct {
    uint64_t offset;
    size_t length;
    int64_t result;
    const char* bytes;
  } cases[] = {
      {0, 4, 4, "0123"},         {6, 4, 4, "6789"},
      {8, 4, 2, "89"},           {10, 4, 0, ""},
      {1u << 31, 4, 0, ""},      {UINT64_MAX - 1, 4, 0, ""},
      {3, 0, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    char buffer[8] = {};
    EXPECT_EQ(file.readAt(c.offset, buffer, c.length), c.result);
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(c.result)), c.bytes);
  }
  file.close();
  EXPECT_FALSE(file.isOpen());
  char byte;
  EXPECT_EQ(file.readAt(0, &byte, 1), -1);
  std::remove(path.c_str());
}

TEST(ReadOnlyFile, OpensOnlyExistingRegularFiles) {
#if defined(_WIN32)
  const std::string device = "NUL";
#else
  const std::string device = testPath("fifo");  // would block a plain open
  ASSERT_EQ(mkfifo(device.c_str(), 0600), 0);
#endif
  ReadOnlyFile file;
  EXPECT_FALSE(file.open(nullptr));
  EXPECT_FALSE(file.open(testPath("missing").c_str()));
  // POSIX lets a directory be opened read-only, so there the refusal comes from the type check in
  // adopt().
  EXPECT_FALSE(file.open(::testing::TempDir().c_str()));
  EXPECT_FALSE(file.open(device.c_str()));
  EXPECT_FALSE(file.isOpen());
#if !defined(_WIN32)
  std::remove(device.c_str());
#endif
}

}  // namespace
}  // namespace lexorn
