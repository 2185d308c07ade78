#ifndef LEXORN_BENCH_WORD_LIST_H_
#define LEXORN_BENCH_WORD_LIST_H_

#include <string>
#include <vector>

namespace lexorn {

// One entry of a word list: the word and the flags after its slash.
struct ListedWord {
  std::string word;
  std::string flags;  // empty when the entry has none
};

// The entries of the word list `entryName` in the archive at `archivePath`
// (a built lexorn executable), in order, without the leading count line and
// without empty words. The benchmarks make their sample words from it.
// Empty when the archive or the entry cannot be read.
std::vector<ListedWord> readEmbeddedWordList(const char* archivePath, const char* entryName);

}  // namespace lexorn

#endif  // LEXORN_BENCH_WORD_LIST_H_
