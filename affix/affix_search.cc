// Affix stripping: the rule tests and the searches over the rule index.

#include <cstring>
#include <utility>

#include "affix/affix_rule.h"
#include "affix/affix_rules.h"
#include "util/strings.h"

namespace lexorn {

AffixRuleBase::AffixRuleBase(AffixRow&& row, AffixRules* ruleOwner)
    : append(std::move(row.append)),
      strip(std::move(row.strip)),
      appendLength(static_cast<int16_t>(append.size())),
      stripLength(static_cast<int16_t>(strip.size())),
      conditionCount(static_cast<int16_t>(row.conditions.positionCount())),
      crossProduct(row.crossProduct),
      flag(row.flag),
      conditions(std::move(row.conditions)),
      owner(ruleOwner) {}

PrefixRule::PrefixRule(AffixRow row, AffixRules* ruleOwner)
    : AffixRuleBase(std::move(row), ruleOwner) {}

SuffixRule::SuffixRule(AffixRow row, AffixRules* ruleOwner)
    : AffixRuleBase(std::move(row), ruleOwner), reversedAppend(reverseDup(append)) {}

const WordEntry* PrefixRule::matchWord(const char* word, int length, int crossAllowed) const {
  // The word must be longer than the append string.
  int base = length - appendLength;
  if (base <= 0) return nullptr;
  int stemLength = base + stripLength;
  if (stemLength < conditionCount) return nullptr;
  if (stemLength >= kStemBufferSize) return nullptr;

  // The stem: strip, then the word after the append string.
  char stem[kStemBufferSize];
  std::memcpy(stem, strip.data(), stripLength);
  std::memcpy(stem + stripLength, word + appendLength, base);
  stem[stemLength] = '\0';

  for (int i = 0; i < conditionCount; ++i) {
    if (!conditions.allows(i, static_cast<unsigned char>(stem[i]))) return nullptr;
  }

  const WordEntry* entry = owner->findWord(stem);
  if (entry != nullptr && entry->hasFlag(flag)) return entry;
  // A stem that lacks this rule's flag may still take it together with a
  // suffix rule.
  if (crossProduct == 1 && crossAllowed != 0) {
    return owner->stripSuffixes(stem, stemLength, 1, this);
  }
  return nullptr;
}

const WordEntry* SuffixRule::matchWord(const char* word, int length, int crossMode,
                                       const PrefixRule* prefixRule, StemMemo* memo) const {
  // Only rules of a block marked for cross products combine with a prefix.
  if (crossMode == 1 && crossProduct == 0) return nullptr;
  // A word too long for the stem buffer is not derived by any suffix rule.
  if (length >= kStemBufferSize) return nullptr;
  int base = length - appendLength;
  if (base <= 0) return nullptr;
  int stemLength = base + stripLength;
  if (stemLength < conditionCount) return nullptr;
  if (stemLength >= kStemBufferSize) return nullptr;

  // The stem is the word's first `base` bytes followed by strip. Condition
  // positions are matched against its last bytes, read in place: most rules
  // fail here, so the stem is only built for those that pass.
  for (int k = conditionCount - 1; k >= 0; --k) {
    int i = stemLength - conditionCount + k;
    unsigned char c = static_cast<unsigned char>(i < base ? word[i] : strip[i - base]);
    if (!conditions.allows(k, c)) return nullptr;
  }

  const WordEntry* entry;
  if (memo != nullptr && memo->base == base && memo->strip == std::string_view(strip)) {
    entry = memo->entry;
  } else {
    char stem[kStemBufferSize];
    std::memcpy(stem, word, base);
    std::memcpy(stem + base, strip.data(), stripLength);
    stem[stemLength] = '\0';
    entry = owner->findWord(stem);
    if (memo != nullptr) *memo = StemMemo{base, strip, entry};
  }
  if (entry == nullptr || !entry->hasFlag(flag)) return nullptr;
  if (crossMode == 1 && !entry->hasFlag(prefixRule->flag)) return nullptr;
  return entry;
}

const WordEntry* AffixRules::findWord(const char* word) const {
  return wordTable_ == nullptr ? nullptr : wordTable_->lookup(word);
}

const WordEntry* AffixRules::stripPrefixes(const char* word, int length, int crossAllowed) {
  lastPrefixAppend_ = nullptr;
  // Rules with an empty append string: only these obey crossAllowed.
  for (const PrefixRule* rule = prefixLists_.first(0); rule != nullptr; rule = rule->next) {
    if (const WordEntry* entry = rule->matchWord(word, length, crossAllowed)) return entry;
  }
  if (length <= 0) return nullptr;
  const PrefixRule* rule = prefixLists_.first(static_cast<unsigned char>(word[0]));
  while (rule != nullptr) {
    if (isPrefixOf(rule->append.c_str(), word)) {
      if (const WordEntry* entry = rule->matchWord(word, length, 1)) {
        lastPrefixAppend_ = rule->append.c_str();
        return entry;
      }
      rule = rule->nextIfMatched;
    } else {
      rule = rule->nextIfUnmatched;
    }
  }
  return nullptr;
}

const WordEntry* AffixRules::stripSuffixes(const char* word, int length, int crossMode,
                                           const PrefixRule* prefixRule) {
  for (const SuffixRule* rule = suffixLists_.first(0); rule != nullptr; rule = rule->next) {
    if (const WordEntry* entry = rule->matchWord(word, length, crossMode, prefixRule)) {
      return entry;
    }
  }
  if (length <= 0) return nullptr;
  // A reversed key lies at the start of the reversed word exactly when the
  // append string ends the word, which is tested in place instead of
  // reversing the word.
  const SuffixRule* rule = suffixLists_.first(static_cast<unsigned char>(word[length - 1]));
  StemMemo memo;
  while (rule != nullptr) {
    if (rule->appendLength <= length &&
        std::memcmp(word + length - rule->appendLength, rule->append.data(),
                    rule->appendLength) == 0) {
      if (const WordEntry* entry =
              rule->matchWord(word, length, crossMode, prefixRule, &memo)) {
        lastSuffixFlag_ = rule->flag;
        lastSuffixReversedAppend_ = rule->reversedAppend.c_str();
        return entry;
      }
      rule = rule->nextIfMatched;
    } else {
      rule = rule->nextIfUnmatched;
    }
  }
  return nullptr;
}

const WordEntry* AffixRules::stripAffixes(const char* word, int length) {
  if (const WordEntry* entry = stripPrefixes(word, length, 1)) return entry;
  return stripSuffixes(word, length, 0, nullptr);
}

}  // namespace lexorn
