#include "archive/resource_archive.h"

#include <cstring>
#include <new>
#include <string>

#include "archive/archive_format.h"
#include "archive/inflate.h"
#include "platform/read_only_file.h"

namespace lexorn {

namespace {

using namespace archive_format;

static_assert(sizeof(ArchiveEntry::name) == kMaxNameLength + 1);

// Deflate cannot expand data by more than 1032 times; a record that claims
// more than this from its stored bytes cannot be inflated in full.
constexpr uint64_t kMaxInflateRatio = 1032;
constexpr uint64_t kInflateSlack = 1024;

unsigned char asciiLower(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

bool equalsIgnoringAsciiCase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    unsigned char ca = asciiLower(static_cast<unsigned char>(*a));
    unsigned char cb = asciiLower(static_cast<unsigned char>(*b));
    if (ca != cb) return false;
    if (ca == 0) return true;
  }
}

// Whether the record can describe bytes that a file of `fileSize` bytes holds
// in full. Checked before anything is allocated, so that a damaged record
// cannot ask for more memory than its bytes could ever fill.
bool fitsInFile(const ArchiveEntry& entry, uint64_t fileSize) {
  if (static_cast<uint64_t>(entry.offset) + entry.storedSize > fileSize) {
    return false;
  }
  if (entry.level == 0) return entry.storedSize >= entry.unpackedSize;
  return entry.unpackedSize <=
         static_cast<uint64_t>(entry.storedSize) * kMaxInflateRatio +
             kInflateSlack;
}

// Reads the entry's bytes into its buffers; false when they cannot be had in
// full. The buffers may be partly filled then.
bool fillEntry(const ReadOnlyFile& file, ArchiveEntry* entry) {
  if (entry->level == 0) {
    // Stored as is: the first unpackedSize bytes are the entry.
    return file.readAt(entry->offset, entry->data.get(), entry->unpackedSize) ==
           static_cast<int64_t>(entry->unpackedSize);
  }
  if (file.readAt(entry->offset, entry->storedData.get(), entry->storedSize) !=
      static_cast<int64_t>(entry->storedSize)) {
    return false;
  }
  // `data` has a byte beyond unpackedSize, so an empty entry has its byte.
  return inflateExactly(entry->storedData.get(), entry->storedSize, entry->data.get(),
                        entry->unpackedSize);
}

}  // namespace

ResourceArchive::ResourceArchive() : archivePath_(1, '\0') {}

ResourceArchive::~ResourceArchive() { clear(); }

int ResourceArchive::open(const char* path) {
  if (path == nullptr) return 0;
  // The directory belongs to the file named last; entries of an earlier file
  // must never be read at their offsets in another one.
  clear();
  archivePath_.assign(path, path + std::strlen(path) + 1);

  ReadOnlyFile file;
  if (!openHost(&file)) return 0;
  const uint64_t fileSize = file.size();
  const uint32_t noArchive =
      fileSize > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(fileSize);

  if (fileSize < kTrailerSize) {
    directoryOffset_ = noArchive;
    return 1;
  }
  unsigned char trailer[kTrailerSize];
  if (file.readAt(fileSize - kTrailerSize, trailer, kTrailerSize) !=
      static_cast<int64_t>(kTrailerSize)) {
    return 0;
  }
  const uint32_t directory = readU32(trailer + kTrailerDirectoryAt);

  // The marker and the records must lie in front of the trailer.
  char marker[kMarkerSize];
  char expected[kMarkerSize + 1];
  std::memcpy(expected, kDirectoryMarkerHead, sizeof(kDirectoryMarkerHead) - 1);
  std::memcpy(expected + sizeof(kDirectoryMarkerHead) - 1, kDirectoryMarkerTail,
              sizeof(kDirectoryMarkerTail));
  if (static_cast<uint64_t>(directory) + kMarkerSize > fileSize - kTrailerSize) {
    directoryOffset_ = noArchive;
    return 1;
  }
  int64_t got = file.readAt(directory, marker, kMarkerSize);
  if (got < 0) return 0;
  if (got != static_cast<int64_t>(kMarkerSize) ||
      std::memcmp(marker, expected, kMarkerSize) != 0) {
    directoryOffset_ = noArchive;
    return 1;
  }
  return parseDirectory(directory, fileSize) ? 1 : 0;
}

bool ResourceArchive::openHost(ReadOnlyFile* file) const {
  return archivePath_[0] == '\0' ? file->openOwnExecutable()
                                  : file->open(archivePath_.data());
}

int ResourceArchive::parseDirectory(uint32_t directoryOffset,
                                    uint64_t fileSize) {
  clear();
  directoryOffset_ = directoryOffset;

  ReadOnlyFile file;
  if (!openHost(&file)) return 0;
  // The file may have changed since open() looked at it.
  if (file.size() != fileSize) fileSize = file.size();
  if (fileSize < kTrailerSize ||
      static_cast<uint64_t>(directoryOffset) + kMarkerSize >
          fileSize - kTrailerSize) {
    return 1;
  }
  const size_t recordsEnd = static_cast<size_t>(
      fileSize - kTrailerSize - directoryOffset);  // relative to the marker
  std::unique_ptr<unsigned char[]> buffer(new (std::nothrow)
                                              unsigned char[recordsEnd]);
  if (buffer == nullptr) return 0;
  if (file.readAt(directoryOffset, buffer.get(), recordsEnd) !=
      static_cast<int64_t>(recordsEnd)) {
    return 0;
  }

  // Each record must lie whole between the marker and the trailer; the first
  // one that does not ends the directory.
  size_t position = kMarkerSize;
  while (recordsEnd - position > kRecordFixedSize) {
    const unsigned char* record = buffer.get() + position;
    const unsigned char* nameStart = record + kRecordFixedSize;
    const size_t nameRoom = recordsEnd - position - kRecordFixedSize;
    const void* nul = std::memchr(nameStart, '\0', nameRoom);
    if (nul == nullptr) break;
    const size_t nameLength =
        static_cast<size_t>(static_cast<const unsigned char*>(nul) - nameStart);
    position += kRecordFixedSize + nameLength + 1;
    // A name that does not fit its field is left out rather than cut into
    // a different name; the records behind it are still whole.
    if (nameLength > kMaxNameLength) continue;

    std::unique_ptr<ArchiveEntry> entry(new (std::nothrow) ArchiveEntry);
    if (entry == nullptr) return 0;
    entry->offset = readU32(record + kRecordOffsetAt);
    entry->level = record[kRecordLevelAt];
    entry->storedSize = readU32(record + kRecordStoredSizeAt);
    entry->unpackedSize = readU32(record + kRecordUnpackedSizeAt);
    entry->storedCrc = readU32(record + kRecordStoredCrcAt);
    entry->unpackedCrc = readU32(record + kRecordUnpackedCrcAt);
    entry->firstFileTime = readU64(record + kRecordFirstTimeAt);
    entry->secondFileTime = readU64(record + kRecordSecondTimeAt);
    std::memcpy(entry->name, nameStart, nameLength + 1);

    MutexLock lock(&entriesMutex_);
    entries_.push_back(std::move(entry));
  }
  return 1;
}

ArchiveEntry* ResourceArchive::findEntry(const char* name) {
  if (name == nullptr) return nullptr;
  for (size_t i = entries_.size(); i > 0; --i) {
    ArchiveEntry* entry = entries_[i - 1].get();
    if (equalsIgnoringAsciiCase(entry->name, name)) return entry;
  }
  return nullptr;
}

ArchiveEntry* ResourceArchive::loadEntry(const char* name) {
  if (name == nullptr || name[0] == '\0' || entries_.empty()) return nullptr;
  ArchiveEntry* entry = findEntry(name);
  if (entry == nullptr) return nullptr;

  ReadOnlyFile file;
  bool loaded = openHost(&file) && fitsInFile(*entry, file.size());
  // Buffers survive from an earlier load of the same entry.
  if (loaded && entry->data == nullptr) {
    entry->data.reset(new (std::nothrow) char[size_t{entry->unpackedSize} + 1]);
    loaded = entry->data != nullptr;
  }
  if (loaded && entry->level != 0 && entry->storedData == nullptr) {
    entry->storedData.reset(new (std::nothrow) char[entry->storedSize]);
    loaded = entry->storedData != nullptr;
  }
  if (!loaded || !fillEntry(file, entry)) {
    // Half-read or half-inflated bytes are never handed out.
    entry->data.reset();
    entry->storedData.reset();
    return nullptr;
  }
  entry->data[entry->unpackedSize] = '\0';
  return entry;
}

void ResourceArchive::clear() {
  MutexLock lock(&entriesMutex_);
  while (!entries_.empty()) entries_.pop_back();  // last to first
  entries_.shrink_to_fit();
}

long readBufferLine(const char* data, size_t* position, size_t size,
                    char* line, size_t lineCapacity) {
  if (data == nullptr || position == nullptr || line == nullptr ||
      lineCapacity == 0 || *position >= size) {
    return -1;
  }
  size_t pos = *position;
  const size_t start = pos;
  while (pos < size && data[pos] != '\r' && data[pos] != '\n') ++pos;
  const size_t length = pos - start;
  const size_t copied = length < lineCapacity - 1 ? length : lineCapacity - 1;
  std::memcpy(line, data + start, copied);
  line[copied] = '\0';
  if (pos < size && data[pos] == '\r') ++pos;
  if (pos < size && data[pos] == '\n') ++pos;
  *position = pos;
  return static_cast<long>(length);
}

}  // namespace lexorn
