/*
 * Loads one entry of an executable's archive and splits it, line by line, into words and flags
 * copied out before the archive is destroyed.
 */
#include "bench/word_list.h"

#include <cstring>
#include <utility>

#include "archive/resource_archive.h"
#include "dictionary/word_table.h"

namespace lexorn {

std::vector<ListedWord> readEmbeddedWordList(const char* archivePath, const char* entryName) {
  std::vector<ListedWord> listed;
  ResourceArchive archive;
  if (archive.open(archivePath) != 1) return listed;
  ArchiveEntry* entry = archive.loadEntry(entryName);
  if (entry == nullptr) return listed;
  size_t position = 0;
  char line[WordTable::kLineBufferSize];
  bool countLine = true;
  while (readBufferLine(entry->data.get(), &position, entry->unpackedSize, line, sizeof line) >=
         0) {
    if (countLine) {
      countLine = false;
      continue;
    }
    ListedWord item;
    // Cutting at the first slash turns "alma/AB" into word "alma" and flags "AB". A line that
    // starts with a slash leaves an empty word and is dropped below.
    if (char* slash = std::strchr(line, '/')) {
      item.flags = slash + 1;
      *slash = '\0';
    }
    item.word = line;
    if (!item.word.empty()) listed.push_back(std::move(item));
  }
  return listed;
}

}  // namespace lexorn
