#ifndef LEXORN_ARCHIVE_RESOURCE_ARCHIVE_H_
#define LEXORN_ARCHIVE_RESOURCE_ARCHIVE_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/mutex.h"

namespace lexorn {

class ReadOnlyFile;

// One record of the archive directory. Created zero-filled; `data` and
// `storedData` appear with the first loadEntry() of the entry.
struct ArchiveEntry {
  uint32_t offset = 0;        // absolute offset of the stored bytes in the host file
  uint8_t level = 0;          // 0: stored as is; otherwise one zlib stream
  uint32_t storedSize = 0;
  uint32_t unpackedSize = 0;  // length of `data` once loaded
  uint32_t storedCrc = 0;     // not verified
  uint32_t unpackedCrc = 0;   // not verified
  uint64_t firstFileTime = 0;   // ignored
  uint64_t secondFileTime = 0;  // ignored
  char name[520] = {};          // at most 519 bytes (kMaxNameLength) and the NUL
  // unpackedSize bytes and a NUL after them, so that a loader may cut the
  // lines in place, the last one included.
  std::unique_ptr<char[]> data;
  std::unique_ptr<char[]> storedData;  // storedSize bytes of a compressed entry
};

// The archive appended to a host file (normally the running executable):
// finds it through the 8-byte trailer, reads its directory and unpacks entries
// by name. One object per loader, living only while one entry is read.
class ResourceArchive {
 public:
  ResourceArchive();
  ~ResourceArchive();
  ResourceArchive(const ResourceArchive&) = delete;
  ResourceArchive& operator=(const ResourceArchive&) = delete;

  // Opens the host file: `path` empty means the running program's own
  // executable, nullptr fails. Returns 1 on success, also for a file that
  // carries no archive (the directory is then empty); 0 on failure.
  int open(const char* path);

  // The entry called `name` (compared without regard to ASCII case, the last
  // record of that name wins) with `data` holding its unpackedSize bytes, or
  // nullptr when the name is absent or empty, the directory is empty, the
  // name is unknown, or its bytes cannot be read or inflated in full.
  // The entry stays owned by the archive until clear() or destruction.
  ArchiveEntry* loadEntry(const char* name);

  // The lookup that loadEntry() uses; does not load.
  ArchiveEntry* findEntry(const char* name);

  // Releases every entry and empties the directory.
  void clear();

  uint32_t directoryOffset() const { return directoryOffset_; }
  size_t entryCount() const { return entries_.size(); }
  const ArchiveEntry* entry(size_t i) const { return entries_[i].get(); }

 private:
  int parseDirectory(uint32_t directoryOffset, uint64_t fileSize);
  // Opens the host file: the path given to open(), or the own executable.
  bool openHost(ReadOnlyFile* file) const;

  std::vector<char> archivePath_;  // NUL-terminated; empty: own executable
  uint32_t directoryOffset_ = 0;
  std::vector<std::unique_ptr<ArchiveEntry>> entries_;
  // Guards entries_ while the directory adds records and while clear()
  // empties it; loading an entry's data is not guarded.
  Mutex entriesMutex_;
};

// Copies the next line of data[0..size) from *position into `line` and
// advances *position past the line end (CR, LF or CR LF). At most
// lineCapacity - 1 bytes are copied and `line` is always NUL-terminated; the
// rest of a longer line is skipped. Returns the full length of the line
// (which exceeds lineCapacity - 1 exactly when the line was cut), or -1 when
// nothing is left (data, position or line absent, lineCapacity 0, or
// *position at or past size).
long readBufferLine(const char* data, size_t* position, size_t size, char* line,
                    size_t lineCapacity);

}  // namespace lexorn

#endif  // LEXORN_ARCHIVE_RESOURCE_ARCHIVE_H_
