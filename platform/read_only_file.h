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

  // Opens `path`; true on success. Fails for a missing file and for anything
  // that is not a regular file (a directory, a pipe, a device), so that no
  // read can block. A file that was open before is closed first.
  bool open(const char* path);

  bool isOpen() const { return fd_ >= 0; }

  // Size in bytes, taken when the file was opened.
  uint64_t size() const { return size_; }

  // Reads up to `length` bytes at `offset` into `buffer`. Returns the number
  // of bytes read, which is smaller than `length` only at the end of the
  // file, or -1 on a read error or when the file is not open.
  int64_t readAt(uint64_t offset, void* buffer, size_t length) const;

  void close();

 private:
  int fd_ = -1;
  uint64_t size_ = 0;
};

}  // namespace lexorn

#endif  // LEXORN_PLATFORM_READ_ONLY_FILE_H_
