#ifndef LEXORN_PLATFORM_READ_ONLY_FILE_H_
#define LEXORN_PLATFORM_READ_ONLY_FILE_H_

#include <cstddef>
#include <cstdint>

namespace lexorn {

// An existing regular file opened for reading, with its size and positioned
// reads. Closed when the object goes away. Other readers may have the same
// file open at the same time.
class ReadOnlyFile {
 public:
  ReadOnlyFile() = default;
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // Opens `path` (UTF-8 on Windows, where it may exceed 260 characters);
  // true on success. Fails for a missing file and for anything that is not
  // a regular file (a directory, a pipe, a device), so that no read can
  // block. A file that was open before is closed first. Another process may
  // hold the file open for writing meanwhile.
  bool open(const char* path);

  // Opens the running program's own executable, as held by
  // holdOwnExecutable() (platform/own_executable.h); true on success.
  bool openOwnExecutable();

  bool isOpen() const { return handle_ != -1; }

  // Size in bytes, taken when the file was opened.
  uint64_t size() const { return size_; }

  // Reads up to `length` bytes at `offset` into `buffer`. Returns the number
  // of bytes read, which is smaller than `length` only at the end of the
  // file, or -1 on a read error or when the file is not open.
  int64_t readAt(uint64_t offset, void* buffer, size_t length) const;

  void close();

 private:
  // Takes `handle` if it is a regular file; closes it otherwise.
  bool adopt(intptr_t handle);

  intptr_t handle_ = -1;  // a descriptor, or a Windows handle
  uint64_t size_ = 0;
};

}  // namespace lexorn

#endif  // LEXORN_PLATFORM_READ_ONLY_FILE_H_
