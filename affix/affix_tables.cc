#include "affix/affix_tables.h"

#include <utility>

namespace lexorn {

std::string_view RuleStore::keep(std::string_view text) {
  auto found = stringIndex_.find(text);
  if (found != stringIndex_.end()) return found->second;
  const std::string& kept = strings_.emplace_back(text);
  std::string_view view(kept.data(), kept.size());
  stringIndex_.emplace(std::string(text), view);
  return view;
}

const Condition* RuleStore::keepCondition(std::string_view text) {
  auto found = conditionIndex_.find(text);
  if (found != conditionIndex_.end()) return found->second;
  const Condition* kept = &conditions_.emplace_back(encodeCondition(text));
  conditionIndex_.emplace(std::string(text), kept);
  return kept;
}

void RuleStore::seal() {
  stringIndex_.clear();
  conditionIndex_.clear();
}

void AffixTables::finish(bool link) {
  store.seal();
  prefixLists.finish(link);
  suffixLists.finish(link);
  for (uint64_t& bits : replacementsByFirstByte) bits = 0;
  for (size_t i = 0; i < replacements.size() && i < 64; ++i) {
    const std::string& from = replacements[i].from;
    for (int b = 0; b < 256; ++b) {
      if (from.empty() || static_cast<unsigned char>(from[0]) == b) {
        replacementsByFirstByte[b] |= uint64_t{1} << i;
      }
    }
  }
  replacementsIndexed = replacements.size() <= 64;
  for (const ReplacementPair& pair : replacements) {
    if (pair.from.empty()) replacementsIndexed = false;
  }
  maxSuffixAppend = 0;
  for (int b = 0; b < 256; ++b) {
    for (const SuffixRule* rule = suffixLists.first(static_cast<unsigned char>(b));
         rule != nullptr; rule = rule->next) {
      if (rule->appendLength > maxSuffixAppend) maxSuffixAppend = rule->appendLength;
      if (rule->next != nullptr && rule->next->key() == rule->key()) {
        const_cast<SuffixRule*>(rule->next)->sameKeyAsPrevious = true;
      }
    }
    // Each run of equal keys, from its last rule backwards.
    const SuffixRule* last = nullptr;
    std::vector<SuffixRule*> run;
    for (const SuffixRule* rule = suffixLists.first(static_cast<unsigned char>(b));
         rule != nullptr; rule = rule->next) {
      run.push_back(const_cast<SuffixRule*>(rule));
      if (rule->next == nullptr || !rule->next->sameKeyAsPrevious) {
        last = rule;
        for (SuffixRule* member : run) member->lastOfSameKey = last;
        run.clear();
      }
    }
  }
}

void AffixTables::setVowels(std::string vowels) {
  for (bool& v : isVowel) v = false;
  for (char c : vowels) isVowel[static_cast<unsigned char>(c)] = true;
  syllableVowels = std::move(vowels);
}

}  // namespace lexorn
