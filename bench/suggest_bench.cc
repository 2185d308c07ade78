// Misspelt words per second for which suggestions are made with the
// embedded dictionary, for words of 5, 10 and 20 letters.
//
// The words are made from the embedded word list itself (see misspellings())
// and kept only when the dictionary rejects them as written, through affixes
// and as a compound, so every one is a real misspelling.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "affix/affix_rules.h"
#include "bench/word_list.h"
#include "dictionary/word_table.h"
#include "engine/suggester.h"

// Counts every allocation of the process, so that the benchmark can report
// how many one suggestion run makes (the list, the stored copies, and what
// the affix searches allocate).
namespace {
std::atomic<int64_t> allocationCount{0};
}  // namespace

void* operator new(size_t size) {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The nothrow form too: its memory reaches the replaced operator delete
// below, so it must come from malloc as well.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
// GCC sees free() of memory from operator new, which is what these
// replacements are meant to do.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace lexorn {
namespace {

constexpr size_t kWordsPerLength = 64;

struct Dictionary {
  WordTable table{"hu.dic", LEXORN_EXECUTABLE};
  AffixRules rules{"hu.aff", &table, LEXORN_EXECUTABLE};
  std::optional<Suggester> suggester;
  std::vector<ListedWord> listed{readEmbeddedWordList(LEXORN_EXECUTABLE, "hu.dic")};

  Dictionary() {
    std::optional<std::string> tryChars = rules.getTry();
    suggester.emplace(tryChars ? tryChars->c_str() : nullptr, 15, &rules);
  }

  bool accepts(const std::string& word) {
    const int length = static_cast<int>(word.size());
    if (rules.findWord(word.c_str()) != nullptr) return true;
    if (rules.stripAffixes(word.c_str(), length) != nullptr) return true;
    const unsigned char flag = rules.getCompoundFlag();
    return flag != 0 &&
           rules.analyseCompound(word.c_str(), length, flag, 0, 0, 100) !=
               nullptr;
  }

  // Up to kWordsPerLength misspellings of `length` letters, spread over the
  // word list. Listed words of that length come first; when there are too
  // few, two listed words are joined, as in a compound. Each has one typo in
  // the middle: neighbours swapped, or a letter replaced by a vowel.
  std::vector<std::string> misspellings(size_t length) {
    std::vector<std::string> sources = lowerCaseWords(length);
    const std::vector<std::string> left = lowerCaseWords(length / 2);
    const std::vector<std::string> right = lowerCaseWords(length - length / 2);
    for (size_t i = 0; sources.size() < 4 * kWordsPerLength && !left.empty() &&
                       !right.empty() && i < 4 * kWordsPerLength;
         ++i) {
      sources.push_back(left[i * 7919 % left.size()] +
                        right[i * 104729 % right.size()]);
    }

    std::vector<std::string> result;
    const size_t step = sources.size() / (4 * kWordsPerLength) + 1;
    for (size_t i = 0; i < sources.size() && result.size() < kWordsPerLength;
         i += step) {
      std::string word = sources[i];
      const size_t middle = length / 2;
      if (i % 2 == 0 && word[middle - 1] != word[middle]) {
        std::swap(word[middle - 1], word[middle]);
      } else {
        word[middle] = word[middle] == 'e' ? 'a' : 'e';
      }
      if (!accepts(word)) result.push_back(word);
    }
    return result;
  }

  // Listed words of `length` bytes without capitals, hyphens or dots.
  std::vector<std::string> lowerCaseWords(size_t length) const {
    std::vector<std::string> words;
    for (const ListedWord& item : listed) {
      const std::string& word = item.word;
      if (word.size() != length) continue;
      bool lower = true;
      for (unsigned char c : word) {
        // ISO8859-2 keeps its accented capitals below 0xE0.
        if ((c >= 'A' && c <= 'Z') || c == '-' || c == '.' ||
            (c >= 0xA0 && c < 0xE0)) {
          lower = false;
        }
      }
      if (lower) words.push_back(word);
    }
    return words;
  }
};

Dictionary& dictionary() {
  static Dictionary* instance = new Dictionary();
  return *instance;
}

void BM_SuggestMisspelt(benchmark::State& state) {
  Dictionary& dict = dictionary();
  const std::vector<std::string> words = dict.misspellings(state.range(0));
  if (words.empty()) {
    state.SkipWithError("no misspelt words of this length");
    return;
  }
  size_t next = 0;
  int64_t suggestions = 0;
  SuggestionList list;
  const int64_t allocationsBefore = allocationCount.load();
  for (auto _ : state) {
    const int count =
        dict.suggester->generateSuggestions(words[next].c_str(), list);
    suggestions += count;
    benchmark::DoNotOptimize(count);
    if (++next == words.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["suggestions_per_word"] = benchmark::Counter(
      static_cast<double>(suggestions) / state.iterations());
  state.counters["allocations_per_word"] = benchmark::Counter(
      static_cast<double>(allocationCount.load() - allocationsBefore) /
      state.iterations());
  state.counters["sample_words"] = static_cast<double>(words.size());
}
BENCHMARK(BM_SuggestMisspelt)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lexorn

BENCHMARK_MAIN();
