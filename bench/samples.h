#ifndef LEXORN_BENCH_SAMPLES_H_
#define LEXORN_BENCH_SAMPLES_H_

#include <cstddef>
#include <string>
#include <vector>

#include "affix/affix_rules.h"
#include "bench/word_list.h"

namespace lexorn {

// True when `rules` accept `word` as written: as a table word, through
// affixes or as a compound.
bool acceptedAsWritten(AffixRules& rules, const std::string& word);

// Up to `count` misspellings of `length` letters, spread over `listed`.
// Listed words of that length come first; when there are too few, two
// listed words are joined, as in a compound. Each has one typo in the
// middle (neighbours swapped, or a letter replaced by a vowel) and is kept
// only when `rules` reject it, so every one is a real misspelling.
std::vector<std::string> sampleMisspellings(const std::vector<ListedWord>& listed,
                                            AffixRules& rules, size_t length, size_t count);

}  // namespace lexorn

#endif  // LEXORN_BENCH_SAMPLES_H_
