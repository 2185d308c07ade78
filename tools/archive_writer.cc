/*
 * Builds an archive in memory behind the bytes of a host, which may be empty or a whole
 * executable, and writes the result out through a temporary file. The archive is a data marker,
 * the stored members, a directory and a trailer of two offsets. The directory grows in a string of
 * its own while members are added, because each record needs the offset and stored size of its
 * member. Offsets count from the start of the host and take 32 bits, hence the 4 GiB checks.
 */
#include "tools/archive_writer.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>

#include "archive/archive_format.h"
#include "platform/read_only_file.h"
#include "platform/rename_file.h"

namespace lexorn {

namespace {

using namespace archive_format;

// Seconds from 1601-01-01 (the FILETIME epoch) to 1970-01-01.
constexpr int64_t kFileTimeEpochOffset = 11644473600;
// FILETIME counts in steps of 100 ns.
constexpr uint64_t kTicksPerSecond = 10000000;

// Low byte first whatever the machine's byte order: 0x01020304 becomes 04 03 02 01.
void putU32(std::string* out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<char>(value >> (8 * i)));
}

void putU64(std::string* out, uint64_t value) {
  putU32(out, static_cast<uint32_t>(value));
  putU32(out, static_cast<uint32_t>(value >> 32));
}

// The length fits zlib's 32-bit uInt because appendArchive refuses larger strings before it calls
// this.
uint32_t crc32Of(const std::string& bytes) {
  return static_cast<uint32_t>(
      crc32(crc32(0, nullptr, 0),
            reinterpret_cast<const Bytef*>(bytes.data()),
            static_cast<uInt>(bytes.size())));
}

// Returns false so that a caller can report and leave in one statement; `error` may be null.
bool fail(std::string* error, const std::string& message) {
  if (error != nullptr) *error = message;
  return false;
}

// Writes `bytes` to `path` through a temporary file renamed into place, so a
// reader never sees half a file.
bool writeFileAtomically(const std::string& path, const std::string& bytes,
                         mode_t mode, std::string* error) {
  // Beside the target, so that the rename stays within one file system; the process id keeps two
  // processes from sharing the name.
  const std::string temporary = path + ".tmp" + std::to_string(getpid());
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (out == nullptr) return fail(error, "cannot create " + temporary);
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // fclose stands first so that it runs even after a short write; it also reports failures in
  // flushing buffered bytes.
  ok = std::fclose(out) == 0 && ok;
  // The mode is set before the rename, so the file never appears under its final name with other
  // permissions.
  ok = ok && chmod(temporary.c_str(), mode) == 0;
  ok = ok && renameOver(temporary.c_str(), path.c_str());
  if (!ok) {
    std::remove(temporary.c_str());
    return fail(error, "cannot write " + path);
  }
  return true;
}

}  // namespace

bool appendArchive(std::string* host, const std::vector<ArchiveMember>& members,
                   int64_t unixTime, std::string* error) {
  constexpr uint64_t kLimit = uint64_t{1} << 32;
  if (host->size() >= kLimit) return fail(error, "host file of 4 GiB or more");
  // An earlier time would give a negative sum, which turns into a huge value as unsigned. Time 0
  // gives 11644473600 * 10000000 = 116444736000000000 ticks.
  if (unixTime < -kFileTimeEpochOffset) return fail(error, "time before 1601");
  const uint64_t secondTime =
      static_cast<uint64_t>(unixTime + kFileTimeEpochOffset) * kTicksPerSecond;
  const uint64_t firstTime = secondTime + kTicksPerSecond;

  std::string archive;
  std::string directory;
  const uint64_t start = host->size();
  archive.append(kDataMarkerText, sizeof(kDataMarkerText) - 1);
  archive.append(kDataMarkerPadding, '\0');
  directory.append(kDirectoryMarkerHead, sizeof(kDirectoryMarkerHead) - 1);
  directory.append(kDirectoryMarkerTail, sizeof(kDirectoryMarkerTail) - 1);

  for (const ArchiveMember& member : members) {
    // The directory ends each name with a NUL, so a NUL inside would cut the name short.
    if (member.name.empty() || member.name.size() > kMaxNameLength ||
        member.name.find('\0') != std::string::npos) {
      return fail(error, "bad entry name \"" + member.name + "\"");
    }
    if (member.level < 0 || member.level > 9) {
      return fail(error, "bad compression level for " + member.name);
    }
    if (member.content.size() >= kLimit) {
      return fail(error, member.name + " is 4 GiB or more");
    }
    std::string stored;
    // Level 0 keeps the raw bytes; passing it to zlib would still wrap them in a zlib stream.
    if (member.level == 0) {
      stored = member.content;
    } else {
      // compressBound gives the worst case; compress2 then sets `length` to the size really used,
      // and the second resize drops the rest.
      uLongf length = compressBound(member.content.size());
      stored.resize(length);
      if (compress2(reinterpret_cast<Bytef*>(stored.data()), &length,
                    reinterpret_cast<const Bytef*>(member.content.data()),
                    member.content.size(), member.level) != Z_OK) {
        return fail(error, "cannot compress " + member.name);
      }
      stored.resize(length);
    }
    const uint64_t offset = start + archive.size();
    // Checked before the casts below, which would silently drop the high bits.
    if (offset + stored.size() >= kLimit) {
      return fail(error, "archive would reach 4 GiB");
    }
    // The fields in the order of the kRecord...At offsets.
    putU32(&directory, static_cast<uint32_t>(offset));
    directory.push_back(static_cast<char>(member.level));
    putU32(&directory, static_cast<uint32_t>(stored.size()));
    putU32(&directory, static_cast<uint32_t>(member.content.size()));
    // One checksum covers the bytes as stored and one the original content; at level 0 the two are
    // equal.
    putU32(&directory, crc32Of(stored));
    putU32(&directory, crc32Of(member.content));
    putU64(&directory, firstTime);
    putU64(&directory, secondTime);
    directory.append(member.name);
    directory.push_back('\0');
    archive.append(stored);
  }

  const uint64_t directoryOffset = start + archive.size();
  if (directoryOffset + directory.size() + kTrailerSize >= kLimit) {
    return fail(error, "archive would reach 4 GiB");
  }
  archive.append(directory);
  // The trailer: where the data marker and the directory marker begin.
  putU32(&archive, static_cast<uint32_t>(start));
  putU32(&archive, static_cast<uint32_t>(directoryOffset));
  // The host changes only here, so every failure above leaves it as it was.
  host->append(archive);
  return true;
}

bool writeArchiveFile(const std::string& path,
                      const std::vector<ArchiveMember>& members,
                      std::string* error, int64_t unixTime) {
  std::string bytes;
  if (!appendArchive(&bytes, members, unixTime, error)) return false;
  return writeFileAtomically(path, bytes, 0644, error);
}

bool writeExecutableWithArchive(const std::string& hostPath,
                                const std::string& outputPath,
                                const std::vector<ArchiveMember>& members,
                                std::string* error, int64_t unixTime) {
  std::string bytes;
  // The host is in memory and closed again before anything is written, so both paths may name the
  // same file.
  if (!readWholeFile(hostPath, &bytes, error)) return false;
  if (!appendArchive(&bytes, members, unixTime, error)) return false;
  return writeFileAtomically(outputPath, bytes, 0755, error);
}

bool readWholeFile(const std::string& path, std::string* content,
                   std::string* error) {
  ReadOnlyFile file;
  if (!file.open(path.c_str())) return fail(error, "cannot open " + path);
  if (file.size() >= (uint64_t{1} << 32)) {
    return fail(error, path + " is 4 GiB or more");
  }
  content->resize(static_cast<size_t>(file.size()));
  // The size dates from the opening, so a file that has shrunk since gives a short count and
  // fails; an empty file succeeds with 0 bytes.
  if (file.readAt(0, content->data(), content->size()) !=
      static_cast<int64_t>(content->size())) {
    return fail(error, "cannot read " + path);
  }
  return true;
}

}  // namespace lexorn
