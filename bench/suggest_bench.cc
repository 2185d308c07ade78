// Misspelt words per second for which suggestions are made with the
// embedded dictionary, for words of 5, 10 and 20 letters, and for hostile
// words: junk of 5 to 99 letters, junk of 99 letters, and 99-byte words
// built from short dictionary words. Every case runs twice, with the
// searches' shortcuts off (shortcuts:0, every search run in full, as the
// program once did) and on (shortcuts:1), so one run shows both side by
// side; the lists made are the same.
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
#include "bench/samples.h"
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

  void setShortcuts(bool on) {
    table.setFilterForTesting(on);
    rules.setShortcutsForTesting(on);
    suggester->setShortcutsForTesting(on);
  }

  std::vector<std::string> misspellings(size_t length) {
    return sampleMisspellings(listed, rules, length, kWordsPerLength);
  }
};

Dictionary& dictionary() {
  static Dictionary* instance = new Dictionary();
  return *instance;
}

// Suggestions for each of `words` in turn, with the shortcuts as the
// benchmark's second argument says.
void runSuggestions(benchmark::State& state, const std::vector<std::string>& words) {
  Dictionary& dict = dictionary();
  if (words.empty()) {
    state.SkipWithError("no sample words");
    return;
  }
  dict.setShortcuts(state.range(1) != 0);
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
  dict.setShortcuts(true);
  state.SetItemsProcessed(state.iterations());
  state.counters["suggestions_per_word"] = benchmark::Counter(
      static_cast<double>(suggestions) / state.iterations());
  state.counters["allocations_per_word"] = benchmark::Counter(
      static_cast<double>(allocationCount.load() - allocationsBefore) /
      state.iterations());
  state.counters["sample_words"] = static_cast<double>(words.size());
}

void BM_SuggestMisspelt(benchmark::State& state) {
  runSuggestions(state, dictionary().misspellings(state.range(0)));
}
BENCHMARK(BM_SuggestMisspelt)
    ->ArgNames({"letters", "shortcuts"})
    ->ArgsProduct({{5, 10, 20}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// Random words over the Hungarian lower-case letters (ISO 8859-2), of
// `low` to `high` letters, from a fixed seed.
std::vector<std::string> junkWords(int count, int low, int high) {
  static const char kLetters[] =
      "abcdefghijklmnopqrstuvwxyz\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB";
  const unsigned letterCount = sizeof kLetters - 1;
  unsigned seed = 1;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i) {
    std::string word;
    for (int n = low + static_cast<int>(next(high - low + 1)); n > 0; --n) {
      word += kLetters[next(letterCount)];
    }
    words.push_back(word);
  }
  return words;
}

// 99-byte words that split into short dictionary words in very many ways,
// cut a little shorter and ended by a letter, so that no two are alike.
std::vector<std::string> compoundHeavyWords() {
  const std::string sources[] = {"sz\xE1", "ki", "almafa"};
  std::vector<std::string> words;
  for (int i = 0; i < 8; ++i) {
    for (const std::string& part : sources) {
      std::string word;
      while (word.size() < 99) word += part;
      word.resize(99 - 1 - i);
      word += "abcdefghijklmnopqrstuvwxyz"[i];
      words.push_back(word);
    }
  }
  return words;
}

void BM_SuggestJunk(benchmark::State& state) {
  static const std::vector<std::string> words = junkWords(64, 5, 99);
  runSuggestions(state, words);
}
BENCHMARK(BM_SuggestJunk)
    ->ArgNames({"", "shortcuts"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

void BM_SuggestJunk99(benchmark::State& state) {
  static const std::vector<std::string> words = junkWords(16, 99, 99);
  runSuggestions(state, words);
}
BENCHMARK(BM_SuggestJunk99)
    ->ArgNames({"", "shortcuts"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

void BM_SuggestCompoundHeavy(benchmark::State& state) {
  static const std::vector<std::string> words = compoundHeavyWords();
  runSuggestions(state, words);
}
BENCHMARK(BM_SuggestCompoundHeavy)
    ->ArgNames({"", "shortcuts"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lexorn

BENCHMARK_MAIN();
