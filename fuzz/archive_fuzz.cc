// Arbitrary bytes as the host file of an archive: open it, load "hu.dic" and
// every entry of its directory, and feed each entry's bytes to the word-list
// loader. Nothing may crash, leak, hang or touch memory it does not own.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "archive/resource_archive.h"
#include "dictionary/word_table.h"
#include "fuzz/fuzz_files.h"

namespace {

const std::string& hostPath() {
  static const std::string path = lexorn::fuzzTempPath("archive_fuzz");
  return path;
}

void loadIntoWordTable(const lexorn::ArchiveEntry* entry) {
  if (entry == nullptr) return;
  lexorn::WordTable table;
  table.loadFromText(std::string_view(entry->data.get(), entry->unpackedSize));
  table.lookup("alma");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(hostPath().c_str(), "wb");
  if (file == nullptr) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  lexorn::ResourceArchive archive;
  if (archive.open(hostPath().c_str()) == 1) {
    loadIntoWordTable(archive.loadEntry("hu.dic"));
    for (size_t i = 0; i < archive.entryCount(); ++i) {
      loadIntoWordTable(archive.loadEntry(archive.entry(i)->name));
    }
  }
  std::remove(hostPath().c_str());
  return 0;
}
