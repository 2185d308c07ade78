/*
 * Checks the archive writer from three sides: the exact bytes it appends to a host string, the
 * members it refuses, and files on disk read back through ResourceArchive. The expected bytes of
 * the format test are put together by hand with le32, le64 and crcOf instead of being read back,
 * so a mistake shared by writer and reader would still show. The file tests take their paths from
 * testPath, which registers them for removal at exit.
 */
#include "tools/archive_writer.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <string>

#include "archive/resource_archive.h"
#include "gtest/gtest.h"
#include "util/test_temp_files.h"

namespace lexorn {
namespace {

std::string testPath(const std::string& name) {
  return testTempPath("archive_writer_" + name);
}

std::string le32(uint32_t v) {
  std::string s;
  // The cast keeps the low byte of each shift, so 0x01020304 gives 04 03 02 01 whatever the byte
  // order of the machine.
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
  return s;
}

std::string le64(uint64_t v) {
  return le32(static_cast<uint32_t>(v)) + le32(static_cast<uint32_t>(v >> 32));
}

uint32_t crcOf(const std::string& s) {
  return crc32(0, reinterpret_cast<const Bytef*>(s.data()), s.size());
}

TEST(ArchiveWriter, WritesTheFormatByteForByte) {
  std::string level9;
  {
    // compress2 takes the buffer's capacity in `length` and stores the real size there, so the
    // string starts at the upper bound and is cut to fit afterwards.
    uLongf length = compressBound(7);
    level9.resize(length);
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(level9.data()), &length,
                        reinterpret_cast<const Bytef*>("aaaaaaa"), 7, 9),
              Z_OK);
    level9.resize(length);
  }
  std::string bytes = "HOST";
  std::string error;
  // One stored member and one at the default level 9 cover both forms of record.
  ASSERT_TRUE(appendArchive(&bytes, {{"a.txt", "xyz", 0}, {"b", "aaaaaaa"}},
                            0, &error))
      << error;

  // 1970-01-01 as a FILETIME, and one second later.
  const uint64_t second = 116444736000000000ull;
  // A FILETIME counts steps of 100 ns, so 10000000 of them make one second.
  const uint64_t first = second + 10000000;
  // Offsets count from the start of the host: 4 bytes of "HOST" and the 16-byte marker put the
  // first member at 20, and its 3 bytes put the second at 23.
  const uint32_t dataA = 4 + 16;
  const uint32_t dataB = dataA + 3;
  const uint32_t directory = dataB + static_cast<uint32_t>(level9.size());
  std::string expected = "HOST";
  expected += std::string("TyxFileBegin") + std::string(4, '\0');
  expected += "xyz" + level9;
  expected += "TyxFilenameBegin";
  // For a stored member the packed and unpacked sizes are equal, and so are the two CRCs.
  expected += le32(dataA) + std::string(1, '\0') + le32(3) + le32(3) +
              le32(crcOf("xyz")) + le32(crcOf("xyz")) + le64(first) +
              le64(second) + "a.txt" + std::string(1, '\0');
  // A compressed record differs in both pairs: the packed size and CRC describe the zlib stream,
  // the unpacked ones the 7 original bytes.
  expected += le32(dataB) + std::string(1, '\x09') +
              le32(static_cast<uint32_t>(level9.size())) + le32(7) +
              le32(crcOf(level9)) + le32(crcOf("aaaaaaa")) + le64(first) +
              le64(second) + "b" + std::string(1, '\0');
  // The trailer holds the offset of the data marker, here the host length 4, and then that of the
  // directory marker.
  expected += le32(4) + le32(directory);
  EXPECT_EQ(bytes, expected);
}

TEST(ArchiveWriter, RefusesBadMembersAndLeavesTheHostAlone) {
  const struct {
    const char* why;
    ArchiveMember member;
  } cases[] = {
      {"empty name", {"", "x"}},
      {"name of 520 bytes", {std::string(520, 'n'), "x"}},
      {"NUL in the name", {std::string("a\0b", 3), "x"}},
      {"level 10", {"a", "x", 10}},
      {"negative level", {"a", "x", -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    std::string host = "HOST";
    std::string error;
    // A good member goes first, so the refusal has to leave the host alone even when an acceptable
    // member precedes the bad one.
    EXPECT_FALSE(appendArchive(&host, {{"ok", "fine"}, c.member}, 0, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(host, "HOST");
  }
  // The longest permitted name, one byte below the refused 520, passes; the null error pointer
  // must be accepted too.
  std::string host;
  EXPECT_TRUE(appendArchive(&host, {{std::string(519, 'n'), "x"}}, 0, nullptr));
}

TEST(ArchiveWriter, SameInputGivesTheSameBytes) {
  std::string one = "H", two = "H", other = "H";
  ASSERT_TRUE(appendArchive(&one, {{"hu.dic", "1\nalma\n"}}, kDefaultArchiveTime, nullptr));
  ASSERT_TRUE(appendArchive(&two, {{"hu.dic", "1\nalma\n"}}, kDefaultArchiveTime, nullptr));
  // Only the time differs here, which shows that the stamp really reaches the bytes.
  ASSERT_TRUE(appendArchive(&other, {{"hu.dic", "1\nalma\n"}}, 0, nullptr));
  EXPECT_EQ(one, two);
  EXPECT_NE(one, other);
}

TEST(ArchiveWriter, ArchiveFileLoadsThroughTheReader) {
  const std::string path = testPath("fixture");
  std::string error;
  ASSERT_TRUE(writeArchiveFile(path, {{"hu.aff", "SET ISO8859-2\n"},
                                      {"hu.dic", "1\nalma\n"}},
                               &error))
      << error;
  ResourceArchive archive;
  ASSERT_EQ(archive.open(path.c_str()), 1);
  ArchiveEntry* dic = archive.loadEntry("hu.dic");
  ASSERT_NE(dic, nullptr);
  EXPECT_EQ(std::string(dic->data.get(), dic->unpackedSize), "1\nalma\n");
  // With an empty host the first member's data follows the 16-byte marker directly.
  EXPECT_EQ(archive.entry(0)->offset, 16u);
  std::remove(path.c_str());
}

TEST(ArchiveWriter, ExecutableCopyCarriesTheArchive) {
  const std::string host = testPath("host");
  const std::string output = testPath("program");
  std::string error;
  // The host is itself an archive without members, so the output carries two archives and the
  // reader has to choose the appended one.
  ASSERT_TRUE(writeArchiveFile(host, {}, &error)) << error;
  std::string hostBytes;
  ASSERT_TRUE(readWholeFile(host, &hostBytes, &error)) << error;

  ASSERT_TRUE(writeExecutableWithArchive(host, output, {{"hu.dic", "1\nalma\n"}}, &error))
      << error;
  std::string outputBytes;
  ASSERT_TRUE(readWholeFile(output, &outputBytes, &error));
  EXPECT_EQ(outputBytes.compare(0, hostBytes.size(), hostBytes), 0);
#if !defined(_WIN32)  // Windows has no execute permission to keep
  struct stat info;
  ASSERT_EQ(stat(output.c_str(), &info), 0);
  EXPECT_NE(info.st_mode & S_IXUSR, 0u);
#endif

  // The newest archive is the one the reader finds.
  ResourceArchive archive;
  ASSERT_EQ(archive.open(output.c_str()), 1);
  EXPECT_EQ(archive.entryCount(), 1u);
  EXPECT_NE(archive.loadEntry("hu.dic"), nullptr);

  // Nothing was created at this path, so the failure must come from opening the host; the next
  // call fails on the output side, whose parent folder does not exist.
  EXPECT_FALSE(writeExecutableWithArchive(testPath("missing"), output, {}, &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
  EXPECT_FALSE(writeExecutableWithArchive(host, testPath("no/such/folder"), {}, &error));
  std::remove(host.c_str());
  std::remove(output.c_str());
}

}  // namespace
}  // namespace lexorn
