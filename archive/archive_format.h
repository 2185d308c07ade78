#ifndef LEXORN_ARCHIVE_ARCHIVE_FORMAT_H_
#define LEXORN_ARCHIVE_ARCHIVE_FORMAT_H_

// The layout of the archive appended to the executable, shared by the
// reader, the writer and their tests. archive/FORMAT.md describes it in
// full. All integers are little-endian; offsets are absolute offsets in
// the host file, so the whole host file must stay below 4 GiB.
//
//   data marker       16 bytes  "TyxFileBegin" and four zero bytes
//   entry data        the stored bytes of each entry, one after another
//   directory marker  16 bytes  "TyxFilenameBegin"
//   directory records one per entry (see kRecord...)
//   trailer           8 bytes   u32 offset of the data marker,
//                               u32 offset of the directory marker

#include <cstddef>
#include <cstdint>

namespace lexorn {
namespace archive_format {

// The data marker: its text, then zero bytes up to kMarkerSize.
inline constexpr char kDataMarkerText[] = "TyxFileBegin";
// The directory marker, in two halves: the reader joins them at run time so
// that the program image never holds the whole marker; only an appended
// archive does, and the reader cannot take its own code for one.
inline constexpr char kDirectoryMarkerHead[] = "TyxFilename";
inline constexpr char kDirectoryMarkerTail[] = "Begin";
inline constexpr size_t kMarkerSize = 16;
inline constexpr size_t kDataMarkerPadding = kMarkerSize - (sizeof(kDataMarkerText) - 1);

inline constexpr size_t kTrailerSize = 8;
inline constexpr size_t kTrailerArchiveStartAt = 0;
inline constexpr size_t kTrailerDirectoryAt = 4;

// One directory record: the fixed fields, then the NUL-terminated name.
inline constexpr size_t kRecordOffsetAt = 0;         // u32 offset of the stored bytes
inline constexpr size_t kRecordLevelAt = 4;          // u8 0 stored, else zlib stream
inline constexpr size_t kRecordStoredSizeAt = 5;     // u32
inline constexpr size_t kRecordUnpackedSizeAt = 9;   // u32
inline constexpr size_t kRecordStoredCrcAt = 13;     // u32 CRC-32, not verified
inline constexpr size_t kRecordUnpackedCrcAt = 17;   // u32 CRC-32, not verified
inline constexpr size_t kRecordFirstTimeAt = 21;     // u64 FILETIME, ignored
inline constexpr size_t kRecordSecondTimeAt = 29;    // u64 FILETIME, ignored
inline constexpr size_t kRecordFixedSize = 37;
inline constexpr size_t kMaxNameLength = 519;

inline uint32_t readU32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

inline uint64_t readU64(const unsigned char* p) {
  return static_cast<uint64_t>(readU32(p)) | static_cast<uint64_t>(readU32(p + 4)) << 32;
}

}  // namespace archive_format
}  // namespace lexorn

#endif  // LEXORN_ARCHIVE_ARCHIVE_FORMAT_H_
