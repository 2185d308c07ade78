// Affix stripping: the rule tests and the searches over the rule index.

#include <cstring>
#include <utility>

#include "affix/affix_rule.h"
#include "affix/affix_rules.h"
#include "dictionary/word_filter.h"
#include "util/strings.h"

namespace lexorn {

namespace {

// True when the `length` bytes of `word` end with the `n` bytes of
// `ending`. Compared from the end, where keys of one list differ, and
// inline: an append string is a few bytes long.
inline bool endsWith(const char* word, int length, const char* ending, int n) {
  if (n > length) return false;
  const char* tail = word + length - n;
  for (int i = n - 1; i >= 0; --i) {
    if (tail[i] != ending[i]) return false;
  }
  return true;
}

// True when the first `n` bytes of `text` equal those of `start`; inline
// for the same reason.
inline bool sameStart(const char* text, const char* start, int n) {
  for (int i = 0; i < n; ++i) {
    if (text[i] != start[i]) return false;
  }
  return true;
}

}  // namespace

AffixRuleBase::AffixRuleBase(const AffixRow& row)
    : append(row.append),
      strip(row.strip),
      appendLength(static_cast<int16_t>(append.size())),
      stripLength(static_cast<int16_t>(strip.size())),
      conditionCount(static_cast<int16_t>(row.conditions->positionCount())),
      crossProduct(row.crossProduct),
      flag(row.flag),
      conditions(row.conditions) {}

PrefixRule::PrefixRule(const AffixRow& row) : AffixRuleBase(row) {}

SuffixRule::SuffixRule(const AffixRow& row, std::string_view reversed)
    : AffixRuleBase(row), reversedAppend(reversed) {}

const WordEntry* PrefixRule::matchWord(AffixRules& rules, const char* word, int length,
                                       int crossAllowed) const {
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
    if (!conditions->allows(i, static_cast<unsigned char>(stem[i]))) return nullptr;
  }

  const WordEntry* entry = rules.findWord(stem, stemLength);
  if (entry != nullptr && entry->hasFlag(flag)) return entry;
  // A stem that lacks this rule's flag may still take it together with a
  // suffix rule.
  if (crossProduct == 1 && crossAllowed != kNoCrossProduct) {
    return rules.stripSuffixes(stem, stemLength, kSuffixAfterPrefix, this);
  }
  return nullptr;
}

const WordEntry* SuffixRule::matchWord(const AffixRules& rules, const char* word, int length,
                                       int crossMode, const PrefixRule* prefixRule,
                                       StemMemo* memo) const {
  // Only rules of a block marked for cross products combine with a prefix.
  if (crossMode == kSuffixAfterPrefix && crossProduct == 0) return nullptr;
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
    if (!conditions->allows(k, c)) return nullptr;
  }

  const WordEntry* entry;
  if (memo != nullptr && memo->base == base && memo->strip == strip) {
    entry = memo->entry;
  } else {
    char stem[kStemBufferSize];
    std::memcpy(stem, word, base);
    std::memcpy(stem + base, strip.data(), stripLength);
    stem[stemLength] = '\0';
    entry = rules.findWord(stem, stemLength);
    if (memo != nullptr) *memo = StemMemo{base, strip, entry};
  }
  if (entry == nullptr || !entry->hasFlag(flag)) return nullptr;
  if (crossMode == kSuffixAfterPrefix && !entry->hasFlag(prefixRule->flag)) return nullptr;
  return entry;
}

bool AffixRules::mayBegin(const char* text, int length) const {
  if (!shortcutsEnabled_ || length <= 0) return true;
  return wordTable_ != nullptr && wordTable_->mayBegin(text, static_cast<size_t>(length));
}

bool AffixRules::mayBeginFirstPart(const char* word, int length, uint64_t hash) const {
  if (!shortcutsEnabled_ || length <= 0) return true;
  if (wordTable_ == nullptr) return false;
  if (wordTable_->mayBeginHash(hash, static_cast<size_t>(length))) return true;
  auto stemMayBegin = [&](const AffixRuleBase& rule, int from, int keep) {
    // The first `keep` bytes of strip + word[from, length).
    if (keep <= 0) return true;
    int fromStrip = keep < rule.stripLength ? keep : rule.stripLength;
    uint64_t h = WordFilter::extend(WordFilter::kSeed, rule.strip.data(), fromStrip);
    h = WordFilter::extend(h, word + from, keep - fromStrip);
    return wordTable_->mayBeginHash(h, static_cast<size_t>(keep));
  };
  // Rules with an empty append string are tried without cross products for
  // a first part: the stem is strip + part.
  for (const PrefixRule* rule = tables_->prefixLists.first(0); rule != nullptr; rule = rule->next) {
    if (stemMayBegin(*rule, 0, rule->stripLength + length)) return true;
  }
  // Keyed rules: the part must begin with the append string (or the bytes
  // seen so far begin it), and the stem is strip + the rest of the part; a
  // suffix rule of a cross product may then take up to maxSuffixAppend
  // bytes off its end.
  for (const PrefixRule* rule = tables_->prefixLists.first(static_cast<unsigned char>(word[0]));
       rule != nullptr; rule = rule->next) {
    const int a = rule->appendLength;
    if (a >= length) {
      if (sameStart(word, rule->append.data(), length)) return true;
      continue;
    }
    if (!sameStart(word, rule->append.data(), a)) continue;
    const int stemLength = rule->stripLength + length - a;
    if (stemMayBegin(*rule, a, stemLength)) return true;
    if (rule->crossProduct == 1 && stemMayBegin(*rule, a, stemLength - tables_->maxSuffixAppend)) {
      return true;
    }
  }
  return false;
}

bool AffixRules::prefixSearchMayMatch(const char* word, int length) const {
  if (!shortcutsEnabled_ || length <= 0) return true;
  if (wordTable_ == nullptr) return false;
  if (tables_->prefixLists.first(0) != nullptr) return true;
  for (const PrefixRule* rule = tables_->prefixLists.first(static_cast<unsigned char>(word[0]));
       rule != nullptr; rule = rule->next) {
    const int a = rule->appendLength;
    // matchWord needs a non-empty rest after the append string.
    if (a >= length || !sameStart(word, rule->append.data(), a)) continue;
    // The stem is strip + word[a, length); a cross product may take up to
    // maxSuffixAppend bytes off its end before the lookup.
    const int stemLength = rule->stripLength + length - a;
    const int keep = rule->crossProduct == 1 ? stemLength - tables_->maxSuffixAppend : stemLength;
    if (keep <= 0) return true;
    const int fromStrip = keep < rule->stripLength ? keep : rule->stripLength;
    uint64_t h = WordFilter::extend(WordFilter::kSeed, rule->strip.data(), fromStrip);
    h = WordFilter::extend(h, word + a, keep - fromStrip);
    if (wordTable_->mayBeginHash(h, static_cast<size_t>(keep))) return true;
  }
  return false;
}

const WordEntry* AffixRules::findWord(const char* word) const {
  return wordTable_ == nullptr ? nullptr : wordTable_->lookup(word);
}

const WordEntry* AffixRules::stripPrefixes(const char* word, int length, int crossAllowed) {
  lastPrefixAppend_ = nullptr;
  // Rules with an empty append string: only these obey crossAllowed.
  for (const PrefixRule* rule = tables_->prefixLists.first(0); rule != nullptr; rule = rule->next) {
    if (const WordEntry* entry = rule->matchWord(*this, word, length, crossAllowed)) return entry;
  }
  if (length <= 0) return nullptr;
  const PrefixRule* rule = tables_->prefixLists.first(static_cast<unsigned char>(word[0]));
  while (rule != nullptr) {
    if (rule->appendLength <= length && sameStart(word, rule->append.data(), rule->appendLength)) {
      if (const WordEntry* entry = rule->matchWord(*this, word, length, kCrossProductAllowed)) {
        lastPrefixAppend_ = rule->append.data();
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
  // A stem keeps the word's first `base` bytes (length minus the append
  // string). When no table word begins with them, the rule cannot match:
  // `reach` is the longest prefix of the word that some table word may
  // begin with.
  int reach = length;
  if (shortcutsEnabled_ && wordTable_ != nullptr && length > 0) {
    reach = static_cast<int>(wordTable_->prefixReach(word, static_cast<size_t>(length)));
    if (reach < length - tables_->maxSuffixAppend) return nullptr;
  }
  if (reach >= length) {
    for (const SuffixRule* rule = tables_->suffixLists.first(0); rule != nullptr; rule = rule->next) {
      if (const WordEntry* entry = rule->matchWord(*this, word, length, crossMode, prefixRule)) {
        return entry;
      }
    }
  }
  if (length <= 0) return nullptr;
  // A reversed key lies at the start of the reversed word exactly when the
  // append string ends the word, which is tested in place instead of
  // reversing the word.
  const SuffixRule* rule = tables_->suffixLists.first(static_cast<unsigned char>(word[length - 1]));
  StemMemo memo;
  bool keyFound = false;  // the key of the rule before lay at the word's end
  while (rule != nullptr) {
    if ((keyFound && rule->sameKeyAsPrevious && shortcutsEnabled_) ||
        endsWith(word, length, rule->append.data(), rule->appendLength)) {
      if (length - rule->appendLength > reach) {
        // The stem cannot be a table word, nor can that of any rule with
        // the same key, which follow this one.
        if (shortcutsEnabled_) rule = rule->lastOfSameKey;
      } else if (const WordEntry* entry =
                     rule->matchWord(*this, word, length, crossMode, prefixRule, &memo)) {
        lastSuffixFlag_ = rule->flag;
        lastSuffixReversedAppend_ = rule->reversedAppend.data();
        return entry;
      }
      keyFound = true;
      rule = rule->nextIfMatched;
    } else {
      keyFound = false;
      rule = rule->nextIfUnmatched;
    }
  }
  return nullptr;
}

const WordEntry* AffixRules::stripAffixes(const char* word, int length) {
  if (const WordEntry* entry = stripPrefixes(word, length, kCrossProductAllowed)) return entry;
  return stripSuffixes(word, length, kSuffixAlone, nullptr);
}

}  // namespace lexorn
