#ifndef LEXORN_TOOLS_ARCHIVE_WRITER_H_
#define LEXORN_TOOLS_ARCHIVE_WRITER_H_

#include <cstdint>
#include <string>
#include <vector>

namespace lexorn {

// One file to put into an archive.
struct ArchiveMember {
  std::string name;     // entry name: 1 to 519 bytes, no NUL
  std::string content;  // the unpacked bytes
  int level = 9;        // 1 to 9: one zlib stream at that level; 0: stored
};

// The time stamp written into every record, in seconds since 1970-01-01 UTC.
// Fixed by default so that equal inputs give equal archives; the command-line
// tool takes SOURCE_DATE_EPOCH when it is set.
constexpr int64_t kDefaultArchiveTime = 1767225600;  // 2026-01-01 00:00:00 UTC

// Appends an archive holding `members`, in that order, to `*host`, which
// holds the host content. The archive consists of the data marker, the
// stored bytes of every member, the directory marker, one directory record
// per member (offsets absolute in the host, real CRC-32 values, two
// FILETIMEs derived from `unixTime` with the first one second later than the
// second) and the 8-byte trailer. Returns false with a message in *error
// (when error is not null) for a bad member, a failed compression, or a
// result of 4 GiB or more; *host is left unchanged then.
bool appendArchive(std::string* host, const std::vector<ArchiveMember>& members,
                   int64_t unixTime, std::string* error);

// Writes a file that holds only an archive of `members` (an empty host), so
// that tests can load fixture dictionaries through an archive path:
//   writeArchiveFile(path, {{"hu.dic", "2\nalma\nkörte/AB\n"}}, &error);
//   WordTable table("hu.dic", path.c_str());
bool writeArchiveFile(const std::string& path,
                      const std::vector<ArchiveMember>& members,
                      std::string* error,
                      int64_t unixTime = kDefaultArchiveTime);

// Writes to `outputPath` an executable copy of the program `hostPath` (the
// built lexorn-bare) with an archive of `members` appended, as the build does
// with the real dictionary; end-to-end tests run the result as the program.
// The file is written under a temporary name and renamed into place.
bool writeExecutableWithArchive(const std::string& hostPath,
                                const std::string& outputPath,
                                const std::vector<ArchiveMember>& members,
                                std::string* error,
                                int64_t unixTime = kDefaultArchiveTime);

// Reads a whole regular file into *content; false with a message otherwise.
bool readWholeFile(const std::string& path, std::string* content,
                   std::string* error);

}  // namespace lexorn

#endif  // LEXORN_TOOLS_ARCHIVE_WRITER_H_
