/*
 * Tests reading an archive at the end of a host file, and splitting a buffer into lines. Most
 * archive tests build the bytes in memory with withArchive(), may damage them at positions found
 * by directoryOf() and recordAt(), write them to a temporary file and open that with
 * ResourceArchive. A damaged record must cost no more than its own entry, so open() still succeeds
 * and the failure shows in the entry count or in loadEntry(). The line tests run readBufferLine()
 * over a whole buffer through readAllLines().
 */
#include "archive/resource_archive.h"

#include "archive/archive_format.h"

#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "tools/archive_writer.h"
#include "util/test_temp_files.h"

namespace lexorn {
namespace {

const std::string kAff = "SET ISO8859-2\nTRY aeos\n";
const std::string kDic = "3\nalma\nk\xF6rte/AB\nszilva\n";
// The literal is split because a hex escape takes in all hex digits that follow, and the E of
// "ELF" is one. The host is 26 bytes long, which the offsets in the tests build on.
const std::string kHost = "\x7F" "ELF pretend program image";

std::string testPath(const std::string& name) {
  return testTempPath("resource_archive_" + name);
}

// Returns void because the ASSERT macros need it. A failed assertion leaves this helper but not
// the calling test, which goes on with whatever file is there.
void writeBytes(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
  std::fclose(file);
}

// The host must be passed whole, since the archive stores absolute file offsets; bytes put in
// front afterwards would make them all wrong.
std::string withArchive(std::string host, const std::vector<ArchiveMember>& members) {
  std::string error;
  EXPECT_TRUE(appendArchive(&host, members, kDefaultArchiveTime, &error)) << error;
  return host;
}

// Decodes without the reader's readU32(), so a mistake there cannot hide itself. The bytes 2A 01
// 00 00 give 0x12A. Without the cast to unsigned char, a byte from 0x80 up could be sign-extended
// over the higher bits.
uint32_t getU32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

// Overwrites four bytes in place, little-endian. The length stays the same, so the other offsets
// and the trailer remain true after a field is damaged.
void putU32(std::string* bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) (*bytes)[at + i] = static_cast<char>(value >> (8 * i));
}

uint32_t directoryOf(const std::string& bytes) {
  return getU32(bytes, bytes.size() - archive_format::kTrailerSize +
                          archive_format::kTrailerDirectoryAt);
}

// Position of the n-th directory record (from 0).
size_t recordAt(const std::string& bytes, int n) {
  size_t position = directoryOf(bytes) + archive_format::kMarkerSize;
  for (int i = 0; i < n; ++i) {
    // The search starts behind the 37 fixed bytes because those may hold zero bytes themselves. A
    // record named "hu.aff" takes 37 + 6 + 1 = 44 bytes.
    position = bytes.find('\0', position + archive_format::kRecordFixedSize) + 1;
  }
  return position;
}

std::string loaded(ResourceArchive* archive, const char* name) {
  ArchiveEntry* entry = archive->loadEntry(name);
  if (entry == nullptr) return "<none>";
  return std::string(entry->data.get(), entry->unpackedSize);
}

TEST(ResourceArchive, ReadsEveryEntryOfAGoodArchive) {
  const std::string bytes = withArchive(kHost, {{"hu.aff", kAff}, {"hu.dic", kDic}});
  const std::string path = testPath("good");
  writeBytes(path, bytes);

  ResourceArchive archive;
  ASSERT_EQ(archive.open(path.c_str()), 1);
  EXPECT_EQ(archive.directoryOffset(), directoryOf(bytes));
  ASSERT_EQ(archive.entryCount(), 2u);
  EXPECT_STREQ(archive.entry(0)->name, "hu.aff");
  EXPECT_STREQ(archive.entry(1)->name, "hu.dic");

  // Loads the second entry first: each load seeks by the record's own offset and needs no order.
  const ArchiveEntry* dic = archive.loadEntry("hu.dic");
  ASSERT_NE(dic, nullptr);
  EXPECT_EQ(dic->level, 9);
  // The data area starts with a 16-byte marker behind the host, then comes the stored stream of
  // hu.aff. Its size is known from the directory before that entry is loaded.
  EXPECT_EQ(dic->offset, kHost.size() + 16 + archive.entry(0)->storedSize);
  EXPECT_EQ(dic->unpackedSize, kDic.size());
  // Loading does not compare this checksum, so the test does it here to show that the field is
  // read from the right place.
  EXPECT_EQ(dic->unpackedCrc,
            crc32(0, reinterpret_cast<const Bytef*>(kDic.data()), kDic.size()));
  EXPECT_EQ(std::string(dic->data.get(), dic->unpackedSize), kDic);
  EXPECT_EQ(dic->data[dic->unpackedSize], '\0');  // loaders may cut lines in place
  EXPECT_EQ(loaded(&archive, "hu.aff"), kAff);
  EXPECT_EQ(loaded(&archive, "hu.txt"), "<none>");
  EXPECT_EQ(loaded(&archive, ""), "<none>");
  EXPECT_EQ(archive.loadEntry(nullptr), nullptr);
  std::remove(path.c_str());
}

// Success with an empty directory is the rule for a host that carries no archive. Even the plain
// host has eight last bytes that are read as a trailer: its final "mage" becomes the offset
// 0x6567616D, far outside the file.
TEST(ResourceArchive, FilesWithoutArchiveGiveAnEmptyDirectory) {
  std::string pointsOutside = kHost + "12345678";
  putU32(&pointsOutside, pointsOutside.size() - 4, 0xFFFFFF00u);
  // The file has 34 bytes and its trailer starts at 26. A marker at 26 would have to end at 42, so
  // open() turns it down before reading it.
  std::string pointsAtTrailer = kHost + "12345678";
  putU32(&pointsAtTrailer, pointsAtTrailer.size() - 4,
         static_cast<uint32_t>(pointsAtTrailer.size() - 8));
  // Has 14 of the 16 marker bytes. The marker would span 26 to 42, but the trailer starts at 40,
  // so the range check refuses it without a comparison.
  std::string markerCut = kHost + "TyxFilenameBeg" + "12345678";
  putU32(&markerCut, markerCut.size() - 4, static_cast<uint32_t>(kHost.size()));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"plain host", kHost},
      {"empty file", ""},
      {"shorter than a trailer", "abc"},
      {"trailer points outside the file", pointsOutside},
      {"trailer points at the trailer", pointsAtTrailer},
      {"marker runs into the trailer", markerCut},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = testPath("none");
    writeBytes(path, c.bytes);
    ResourceArchive archive;
    EXPECT_EQ(archive.open(path.c_str()), 1);
    EXPECT_EQ(archive.entryCount(), 0u);
    // With no archive found, directoryOffset() gives the size of the file instead of a marker
    // position.
    EXPECT_EQ(archive.directoryOffset(), c.bytes.size());
    EXPECT_EQ(archive.loadEntry("hu.dic"), nullptr);
    std::remove(path.c_str());
  }
}

TEST(ResourceArchive, OpenFailsWithoutAReadableFile) {
  ResourceArchive archive;
  EXPECT_EQ(archive.open(nullptr), 0);
  EXPECT_EQ(archive.open(testPath("missing").c_str()), 0);
  EXPECT_EQ(archive.open(::testing::TempDir().c_str()), 0);  // a directory
}

TEST(ResourceArchive, EmptyPathOpensTheRunningProgram) {
  ResourceArchive archive;
  EXPECT_EQ(archive.open(""), 1);  // the test program carries no archive
  EXPECT_EQ(archive.entryCount(), 0u);
  // The offset starts as 0 and becomes the file size when no archive is found, so a value above 0
  // shows that the executable was opened and measured.
  EXPECT_GT(archive.directoryOffset(), 0u);
}

// Differs from a host without an archive in that directoryOffset() is the place of a real marker.
// No bytes lie between marker and trailer, so the record loop ends before its first round.
TEST(ResourceArchive, ArchiveWithoutRecordsIsEmpty) {
  const std::string bytes = withArchive(kHost, {});
  const std::string path = testPath("norecords");
  writeBytes(path, bytes);
  ResourceArchive archive;
  EXPECT_EQ(archive.open(path.c_str()), 1);
  EXPECT_EQ(archive.entryCount(), 0u);
  EXPECT_EQ(archive.directoryOffset(), directoryOf(bytes));
  EXPECT_EQ(archive.loadEntry("hu.dic"), nullptr);
  std::remove(path.c_str());
}

// findEntry() searches from the last record to the first, so "HU.Dic" hides "hu.dic", though both
// stay in the directory. The whole name must match: "hu.di" finds nothing.
TEST(ResourceArchive, NamesMatchWithoutRegardToCaseAndTheLastRecordWins) {
  const std::string path = testPath("names");
  writeBytes(path, withArchive(kHost, {{"hu.dic", "first"},
                                       {"hu.aff", kAff},
                                       {"HU.Dic", "second"}}));
  ResourceArchive archive;
  ASSERT_EQ(archive.open(path.c_str()), 1);
  EXPECT_EQ(loaded(&archive, "HU.DIC"), "second");
  EXPECT_EQ(loaded(&archive, "hu.dic"), "second");
  EXPECT_EQ(archive.findEntry("Hu.Aff"), archive.entry(1));
  EXPECT_EQ(archive.findEntry("hu.di"), nullptr);
  std::remove(path.c_str());
}

TEST(ResourceArchive, LevelZeroEntriesAreReadAsStored) {
  // Level 0 skips inflation, which leaves the size check as the guard. "a" has 6 stored bytes and
  // claims 4, so it loads as "abcd". "b" has 3 and claims 5; without the check the read would run
  // on into the directory marker and give "xyzTy".
  std::string bytes = withArchive(kHost, {{"hu.dic", kDic, 0}, {"a", "abcdef", 0}, {"b", "xyz", 0}});
  // Entry "a" claims fewer unpacked than stored bytes: only those are used.
  putU32(&bytes, recordAt(bytes, 1) + 9, 4);
  // Entry "b" claims more: its bytes cannot be had in full.
  putU32(&bytes, recordAt(bytes, 2) + 9, 5);
  const std::string path = testPath("level0");
  writeBytes(path, bytes);

  ResourceArchive archive;
  ASSERT_EQ(archive.open(path.c_str()), 1);
  const ArchiveEntry* dic = archive.loadEntry("hu.dic");
  ASSERT_NE(dic, nullptr);
  // Stored bytes are read straight into `data`, so no second buffer is made.
  EXPECT_EQ(dic->storedData, nullptr);
  EXPECT_EQ(dic->unpackedSize, kDic.size());
  EXPECT_EQ(std::string(dic->data.get(), dic->unpackedSize), kDic);
  EXPECT_EQ(dic->data[dic->unpackedSize], '\0');
  EXPECT_EQ(loaded(&archive, "a"), "abcd");
  EXPECT_EQ(loaded(&archive, "b"), "<none>");
  std::remove(path.c_str());
}

// The second load reads and inflates again but into the same memory. A pointer from the first load
// therefore stays valid, while changes made to its bytes are overwritten.
TEST(ResourceArchive, LoadingTwiceReusesTheBuffers) {
  const std::string path = testPath("twice");
  writeBytes(path, withArchive(kHost, {{"hu.dic", kDic}}));
  ResourceArchive archive;
  ASSERT_EQ(archive.open(path.c_str()), 1);
  ArchiveEntry* first = archive.loadEntry("hu.dic");
  ASSERT_NE(first, nullptr);
  const char* data = first->data.get();
  const char* stored = first->storedData.get();
  ArchiveEntry* second = archive.loadEntry("hu.dic");
  ASSERT_EQ(second, first);
  EXPECT_EQ(second->data.get(), data);
  EXPECT_EQ(second->storedData.get(), stored);
  EXPECT_EQ(std::string(second->data.get(), second->unpackedSize), kDic);
  std::remove(path.c_str());
}

TEST(ResourceArchive, ReopeningForgetsTheEarlierDirectory) {
  const std::string path = testPath("reopen");
  writeBytes(path, withArchive(kHost, {{"hu.dic", kDic}}));
  ResourceArchive archive;
  ASSERT_EQ(archive.open(path.c_str()), 1);
  // open() clears the directory before it tries the new path, so a failed open also drops the old
  // entries. Otherwise their offsets would be applied to another file.
  EXPECT_EQ(archive.open(testPath("missing").c_str()), 0);
  EXPECT_EQ(archive.entryCount(), 0u);
  EXPECT_EQ(archive.loadEntry("hu.dic"), nullptr);
  ASSERT_EQ(archive.open(path.c_str()), 1);
  EXPECT_EQ(loaded(&archive, "hu.dic"), kDic);
  archive.clear();
  EXPECT_EQ(archive.entryCount(), 0u);
  std::remove(path.c_str());
}

// A good archive of hu.aff and hu.dic, damaged in one way; the directory
// keeps the entries that are whole and only entries that can be had in full
// load.
TEST(ResourceArchive, DamagedArchivesNeverYieldGarbage) {
  const std::string good = withArchive(kHost, {{"hu.aff", kAff}, {"hu.dic", kDic}});
  const size_t aff = recordAt(good, 0);
  const size_t dic = recordAt(good, 1);
  // The offset is the first field of a record, so this is where the zlib stream of hu.dic starts.
  const size_t dicData = getU32(good, dic);
  const std::string longName(519, 'n');
  const std::string withLongName =
      withArchive(kHost, {{"hu.aff", kAff}, {longName, "x"}, {"hu.dic", kDic}});

  // Cuts the file at `at` and puts the old trailer behind it.
  auto cutBeforeTrailer = [&](size_t at) {
    // The directory offset in the old trailer stays right, because the cuts are made behind the
    // directory marker.
    return good.substr(0, at) + good.substr(good.size() - 8);
  };
  auto withU32 = [&](size_t at, uint32_t value) {
    std::string bytes = good;
    putU32(&bytes, at, value);
    return bytes;
  };
  std::string corrupt = good;
  // Bytes 5 and 6 lie behind the two-byte zlib header, so the damage hits the compressed data and
  // not the header.
  corrupt[dicData + 5] ^= 0x55;
  corrupt[dicData + 6] ^= 0x55;
  std::string unterminated = good;
  // The trailer takes the last 8 bytes, so the byte 9 from the end closes the last name.
  unterminated[good.size() - 9] = 'x';  // NUL of the last name
  std::string oversized = withLongName;
  // The extra byte goes in behind all entry data and behind the marker, so no stored offset needs
  // a change. The reader leaves out this record but goes on to hu.dic after it.
  oversized.insert(recordAt(withLongName, 1) + archive_format::kRecordFixedSize,
                   "n");  // 520 name bytes

  // The cuts at 20 and 36 bytes leave less than the 37 fixed bytes, the one at 39 leaves "hu"
  // without a NUL. The offset 0xFFFFFFF0 needs a 64-bit sum, since adding 16 or more would wrap 32
  // bits. hu.dic unpacks to 23 bytes, so claims of 24 and 22 both fail. A stored size of zero
  // passes the ratio check, as 23 is within its slack of 1024, and is refused only when the bytes
  // are read and inflated.
  const struct {
    const char* name;
    std::string bytes;
    size_t entries;
    bool affLoads;
    bool dicLoads;
  } cases[] = {
      {"undamaged", good, 2, true, true},
      {"last record cut in its fixed part", cutBeforeTrailer(dic + 20), 1, true, false},
      {"last record cut in its name", cutBeforeTrailer(dic + 39), 1, true, false},
      {"last name runs into the trailer", unterminated, 1, true, false},
      {"fixed part runs into the trailer", cutBeforeTrailer(dic + 36), 1, true, false},
      {"name longer than its field", oversized, 2, true, true},
      {"name that just fits", withLongName, 3, true, true},
      {"stored size past the end", withU32(dic + 5, 0x7FFFFFFF), 2, true, false},
      {"offset past the end", withU32(dic, 0xFFFFFFF0u), 2, true, false},
      {"stored bytes overlap the end", withU32(dic, static_cast<uint32_t>(good.size() - 4)), 2, true, false},
      {"corrupt zlib data", corrupt, 2, true, false},
      {"inflates to fewer bytes", withU32(dic + 9, static_cast<uint32_t>(kDic.size() + 1)), 2, true, false},
      {"inflates to more bytes", withU32(dic + 9, static_cast<uint32_t>(kDic.size() - 1)), 2, true, false},
      {"absurd unpacked size", withU32(dic + 9, 0xFFFFFFFFu), 2, true, false},
      {"stored size zero", withU32(dic + 5, 0), 2, true, false},
      {"first record damaged", withU32(aff + 5, 0x7FFFFFFF), 2, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = testPath("damaged");
    writeBytes(path, c.bytes);
    ResourceArchive archive;
    // Every kind of damage here still opens; a bad size or offset shows up when its entry is
    // loaded.
    ASSERT_EQ(archive.open(path.c_str()), 1);
    EXPECT_EQ(archive.entryCount(), c.entries);
    EXPECT_EQ(loaded(&archive, "hu.aff"), c.affLoads ? kAff : "<none>");
    EXPECT_EQ(loaded(&archive, "hu.dic"), c.dicLoads ? kDic : "<none>");
    for (size_t i = 0; i < archive.entryCount(); ++i) {
      EXPECT_LT(strlen(archive.entry(i)->name), sizeof(ArchiveEntry::name));
    }
    std::remove(path.c_str());
  }
}

// The record claims 30 bytes but the stream makes 23. The failure releases both buffers and keeps
// the entry, so the second call allocates afresh and goes through the same steps.
TEST(ResourceArchive, ADamagedEntryCanBeRetriedAndFailsAgain) {
  std::string bytes = withArchive(kHost, {{"hu.dic", kDic}});
  putU32(&bytes, recordAt(bytes, 0) + 9, static_cast<uint32_t>(kDic.size() + 7));
  const std::string path = testPath("retry");
  writeBytes(path, bytes);
  ResourceArchive archive;
  ASSERT_EQ(archive.open(path.c_str()), 1);
  EXPECT_EQ(archive.loadEntry("hu.dic"), nullptr);
  EXPECT_EQ(archive.loadEntry("hu.dic"), nullptr);
  EXPECT_EQ(archive.entry(0)->data, nullptr);  // no half-filled buffer kept
  std::remove(path.c_str());
}

// `result` is the full length of the line and `text` what fitted the buffer, so a cut line has a
// result larger than the size of its text.
struct Line {
  long result;
  std::string text;
};

std::vector<Line> readAllLines(const std::string& data, size_t capacity) {
  std::vector<Line> lines;
  size_t position = 0;
  // One byte more than the capacity passed on; its '#' must survive each call.
  std::vector<char> buffer(capacity + 1, '#');
  // The bound ends the loop even if the position should stop advancing.
  for (int guard = 0; guard < 100; ++guard) {
    long n = readBufferLine(data.data(), &position, data.size(), buffer.data(), capacity);
    if (n < 0) break;
    EXPECT_EQ(buffer[capacity], '#') << "written past the line buffer";
    // With capacity 4, a line of 3 bytes is copied whole, while one of 8 gives 3 bytes and the
    // NUL.
    size_t copied = static_cast<size_t>(n) < capacity ? static_cast<size_t>(n) : capacity - 1;
    EXPECT_EQ(buffer[copied], '\0');
    lines.push_back({n, std::string(buffer.data(), copied)});
  }
  EXPECT_EQ(position, data.size());
  return lines;
}

// CR LF counts as one line end in that order only: LF CR makes an empty line between them, and so
// does CR CR LF. A line end at the very end opens no further line. With capacity 4, "abc" returns
// 3 and "abcd" returns 4 with the same text, so the result alone tells that a line was cut.
TEST(ReadBufferLine, SplitsAtEveryKindOfLineEnd) {
  const struct {
    const char* name;
    std::string data;
    size_t capacity;
    std::vector<Line> lines;
  } cases[] = {
      {"CR LF, LF, LF LF", std::string("a\r\nb\n\nc"), 16, {{1, "a"}, {1, "b"}, {0, ""}, {1, "c"}}},
      {"LF CR", std::string("a\n\rb"), 16, {{1, "a"}, {0, ""}, {1, "b"}}},
      {"lone CR", std::string("ab\rcd\r"), 16, {{2, "ab"}, {2, "cd"}}},
      {"CR CR LF", std::string("a\r\r\nb"), 16, {{1, "a"}, {0, ""}, {1, "b"}}},
      {"only a line end", std::string("\r\n"), 16, {{0, ""}}},
      {"empty buffer", std::string(), 16, {}},
      {"NUL bytes are copied", std::string("a\0b\nc", 5), 16, {{3, std::string("a\0b", 3)}, {1, "c"}}},
      {"long line cut to the buffer", std::string("abcdefgh\nij\n"), 4, {{8, "abc"}, {2, "ij"}}},
      {"line exactly filling the buffer", std::string("abc\r\nabcd"), 4, {{3, "abc"}, {4, "abc"}}},
      {"one-byte buffer", std::string("xy\nz"), 1, {{2, ""}, {1, ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Line> lines = readAllLines(c.data, c.capacity);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].result, c.lines[i].result) << "line " << i;
      EXPECT_EQ(lines[i].text, c.lines[i].text) << "line " << i;
    }
  }
}

// The arguments are checked before anything is written, so a refused call changes neither the line
// nor the position. A position past the end, 9 of 4, is refused in the same way and not pulled
// back.
TEST(ReadBufferLine, RefusesMissingBuffersAndLeavesThePositionAlone) {
  const char data[] = "abc\n";
  char line[8] = "unset";
  size_t position = 1;
  EXPECT_EQ(readBufferLine(nullptr, &position, 4, line, sizeof line), -1);
  EXPECT_EQ(readBufferLine(data, &position, 4, nullptr, sizeof line), -1);
  EXPECT_EQ(readBufferLine(data, &position, 4, line, 0), -1);
  EXPECT_EQ(position, 1u);
  EXPECT_STREQ(line, "unset");
  position = 9;
  EXPECT_EQ(readBufferLine(data, &position, 4, line, sizeof line), -1);
  EXPECT_EQ(position, 9u);
}

}  // namespace
}  // namespace lexorn
