#ifndef LEXORN_AFFIX_AFFIX_RULE_H_
#define LEXORN_AFFIX_AFFIX_RULE_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "affix/condition.h"
#include "dictionary/word_entry.h"
#include "util/word_limits.h"

namespace lexorn {

// Whether a prefix rule of an empty append string may combine with a suffix
// rule (PrefixRule::matchWord, AffixRules::stripPrefixes). Keyed prefix
// rules always may.
constexpr int kNoCrossProduct = 0;
constexpr int kCrossProductAllowed = 1;

// How a suffix rule is tried (SuffixRule::matchWord,
// AffixRules::stripSuffixes): on a word of its own, or as the second half
// of a cross product with a prefix rule whose stem the word is.
constexpr int kSuffixAlone = 0;
constexpr int kSuffixAfterPrefix = 1;

class AffixRules;

// Stems are built in fixed word buffers: at most 103 bytes of text and the
// terminator. A word or stem that would not fit is not derived.
inline constexpr int kStemBufferSize = kWordBufferSize;

// One row of a PFX or SFX block as the parser reads it, before it becomes a
// rule. Strings are empty for "0". The strings and the condition are kept
// elsewhere (AffixTables keeps each distinct one once), NUL-terminated,
// for as long as the rules live.
struct AffixRow {
  std::string_view strip;
  std::string_view append;
  uint16_t crossProduct = 0;  // 1 when the block header's mark began with 'Y'
  unsigned char flag = 0;
  const Condition* conditions = nullptr;  // never null in a rule
};

// The fields that prefix and suffix rules share: the row as read, with the
// lengths that the searches test before they touch the strings.
struct AffixRuleBase {
  explicit AffixRuleBase(const AffixRow& row);

  std::string_view append;  // NUL-terminated
  std::string_view strip;   // NUL-terminated
  int16_t appendLength;
  int16_t stripLength;
  int16_t conditionCount;
  uint16_t crossProduct;
  unsigned char flag;
  const Condition* conditions;
};

// A prefix rule: removes `append` from the front of a word and puts `strip`
// in its place to get the stem.
struct PrefixRule : AffixRuleBase {
  explicit PrefixRule(const AffixRow& row);

  // The rule's key in the index.
  std::string_view key() const { return append; }

  // The entry from which `word` (of `length` bytes) derives through this
  // rule, or through this rule and a suffix rule when the block allows cross
  // products and `crossAllowed` is kCrossProductAllowed; nullptr otherwise. Does not check
  // that `append` lies at the front of the word: the caller has. `rules`,
  // the searcher that called, runs the lookups and the cross product.
  const WordEntry* matchWord(AffixRules& rules, const char* word, int length,
                             int crossAllowed) const;

  const PrefixRule* next = nullptr;
  const PrefixRule* nextIfMatched = nullptr;
  const PrefixRule* nextIfUnmatched = nullptr;
};

// The last stem that one suffix search looked up. Rules of one list that
// share an append string and a strip string build the same stem from a
// word (they differ in condition and flag), so only the first of them pays
// for the table lookup.
struct StemMemo {
  int base = -1;                  // bytes of the word kept in the stem
  std::string_view strip;         // what was put after them
  const WordEntry* entry = nullptr;
};

// A suffix rule: removes `append` from the end of a word and puts `strip`
// there to get the stem.
struct SuffixRule : AffixRuleBase {
  // `reversedAppend` is row.append reversed, kept like it.
  SuffixRule(const AffixRow& row, std::string_view reversedAppend);

  // The rule's key in the index: the append string reversed, so that suffix
  // lists are filed and sorted from the word's last byte backwards.
  std::string_view key() const { return reversedAppend; }

  // The entry from which `word` derives through this rule, or nullptr. With
  // `crossMode` kSuffixAfterPrefix this is the second half of a cross product with
  // `prefixRule`: the block must allow cross products and the stem must
  // carry the prefix rule's flag too. Does not check that `append` lies at
  // the end of the word: the caller has.
  // `rules`, the searcher that called, runs the lookup. `memo`, when given,
  // is shared by the calls of one search on one word.
  const WordEntry* matchWord(const AffixRules& rules, const char* word, int length,
                             int crossMode, const PrefixRule* prefixRule,
                             StemMemo* memo = nullptr) const;

  std::string_view reversedAppend;  // NUL-terminated
  // True when the rule before this one in its list has the same key: a
  // search that reaches it through that rule's nextIfMatched link knows
  // the key lies at the word's end without comparing it again.
  bool sameKeyAsPrevious = false;
  // The last rule of the run of rules with this rule's key, which follow
  // one another in the list; this rule when none follows with it. A
  // search that finds the key too short for a table stem skips the run.
  const SuffixRule* lastOfSameKey = nullptr;
  const SuffixRule* next = nullptr;
  const SuffixRule* nextIfMatched = nullptr;
  const SuffixRule* nextIfUnmatched = nullptr;
};

}  // namespace lexorn

#endif  // LEXORN_AFFIX_AFFIX_RULE_H_
