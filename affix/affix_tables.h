#ifndef LEXORN_AFFIX_AFFIX_TABLES_H_
#define LEXORN_AFFIX_AFFIX_TABLES_H_

// What an affix file says, as read: its settings, the REP and ACCENT
// tables and the prefix and suffix rules in their index. Built once by the
// parser and read-only from then on, so that the searchers of several
// threads (AffixRules) share one copy.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "affix/affix_rule.h"
#include "affix/rule_index.h"

namespace lexorn {

// One REP row: `from` is searched for, `to` put in its place. Both are
// non-empty for every row that reaches a user of the table.
struct ReplacementPair {
  std::string from;
  std::string to;
};

// The ACCENT strings, always of equal length once handed out: the letter at
// index k of `plain` stands for the letter at index k of `accented`.
struct AccentPair {
  std::string accented;
  std::string plain;
};

// Keeps the strings and conditions of the rules, each distinct one once, at
// addresses that never change; the rules refer to them. Most of the
// thousands of rules share their strings and conditions with others.
class RuleStore {
 public:
  // A kept, NUL-terminated copy of `text`.
  std::string_view keep(std::string_view text);
  // The kept condition that `text` encodes.
  const Condition* keepCondition(std::string_view text);
  // Forgets the indexes that find kept items again; what was kept stays.
  void seal();

 private:
  // The strings are packed into blocks that never move; the index is one
  // flat array of views into them (open addressing, at most half full),
  // so that building it leaves no trail of small freed pieces behind.
  static constexpr size_t kBlock = 1 << 14;
  std::vector<std::unique_ptr<char[]>> blocks_;
  size_t blockUsed_ = 0;
  size_t blockSize_ = 0;
  std::vector<std::string_view> stringIndex_;  // empty views: free slots
  size_t stringCount_ = 0;
  std::deque<Condition> conditions_;
  std::map<std::string, const Condition*, std::less<>> conditionIndex_;
};

struct AffixTables {
  // Orders and links the rule lists (the skip links only when `link`, that
  // is when the whole file was read), notes the shapes below and seals the
  // store. Called once, after the last rule was added.
  void finish(bool link);

  // Sets the vowels of COMPOUNDSYLLABLE and their membership table.
  void setVowels(std::string vowels);

  RuleStore store;  // what the rules refer to
  RuleIndex<PrefixRule> prefixLists;
  RuleIndex<SuffixRule> suffixLists;
  std::optional<std::string> tryString;
  std::optional<std::string> encodingName;
  unsigned char compoundFlag = 0;
  unsigned char compoundFirstFlag = 0;
  unsigned char compoundLastFlag = 0;
  std::optional<std::string> compoundWordFlags;
  unsigned char forbiddenFlag = 0;
  int compoundMin = 3;
  int replacementCount = 0;
  std::vector<ReplacementPair> replacements;
  int compoundWordMax = 0;
  int syllableMax = 0;
  std::optional<std::string> syllableVowels;
  bool isVowel[256] = {};  // membership table of syllableVowels
  std::optional<AccentPair> accentPair;
  std::optional<std::string> syllableNumFlags;

  // Shapes noted by finish().
  int maxSuffixAppend = 0;  // longest append of any suffix rule
  // Bit i of entry b is set when REP row i (i < 64) searches for a string
  // that begins with byte b, or for the empty string.
  uint64_t replacementsByFirstByte[256] = {};
  // True when that covers every row: at most 64 rows, each with a
  // non-empty search string.
  bool replacementsIndexed = false;
};

}  // namespace lexorn

#endif  // LEXORN_AFFIX_AFFIX_TABLES_H_
