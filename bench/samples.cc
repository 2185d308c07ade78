/*
 * Builds test words by damaging listed ones. sampleMisspellings() draws plain words of the wanted
 * length through lowerCaseWords(), tops them up with joined pairs, puts a typo in each and keeps
 * those that acceptedAsWritten() turns down. No random source is used, so the same list and rules
 * give the same samples.
 */
#include "bench/samples.h"

#include <utility>

namespace lexorn {

namespace {

// Listed words of `length` bytes without capitals, hyphens or dots.
std::vector<std::string> lowerCaseWords(const std::vector<ListedWord>& listed, size_t length) {
  std::vector<std::string> words;
  for (const ListedWord& item : listed) {
    const std::string& word = item.word;
    if (word.size() != length) continue;
    bool lower = true;
    for (unsigned char c : word) {
      // ISO8859-2 keeps its accented capitals below 0xE0.
      if ((c >= 'A' && c <= 'Z') || c == '-' || c == '.' || (c >= 0xA0 && c < 0xE0)) {
        lower = false;
      }
    }
    if (lower) words.push_back(word);
  }
  return words;
}

}  // namespace

bool acceptedAsWritten(AffixRules& rules, const std::string& word) {
  const int length = static_cast<int>(word.size());
  if (rules.findWord(word.c_str()) != nullptr) return true;
  if (rules.stripAffixes(word.c_str(), length) != nullptr) return true;
  const unsigned char flag = rules.getCompoundFlag();
  return flag != 0 && rules.analyseCompound(word.c_str(), length, flag, 0, 0, 100) != nullptr;
}

std::vector<std::string> sampleMisspellings(const std::vector<ListedWord>& listed,
                                            AffixRules& rules, size_t length, size_t count) {
  std::vector<std::string> sources = lowerCaseWords(listed, length);
  const std::vector<std::string> left = lowerCaseWords(listed, length / 2);
  const std::vector<std::string> right = lowerCaseWords(listed, length - length / 2);
  for (size_t i = 0;
       sources.size() < 4 * count && !left.empty() && !right.empty() && i < 4 * count; ++i) {
    // The two lengths add up to `length` (5 is 2 + 3); the large multipliers scatter the picks
    // over both lists.
    sources.push_back(left[i * 7919 % left.size()] + right[i * 104729 % right.size()]);
  }

  std::vector<std::string> result;
  // Spreads the picks over the whole list: for count 64, 1000 sources give step 1000 / 256 + 1 =
  // 4.
  const size_t step = sources.size() / (4 * count) + 1;
  for (size_t i = 0; i < sources.size() && result.size() < count; i += step) {
    std::string word = sources[i];
    const size_t middle = length / 2;
    // Swapping equal neighbours would change nothing, so such words get a replaced letter instead.
    if (i % 2 == 0 && word[middle - 1] != word[middle]) {
      std::swap(word[middle - 1], word[middle]);
    } else {
      // An 'e' becomes 'a', so the word always changes.
      word[middle] = word[middle] == 'e' ? 'a' : 'e';
    }
    if (!acceptedAsWritten(rules, word)) result.push_back(word);
  }
  return result;
}

}  // namespace lexorn
