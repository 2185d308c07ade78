#ifndef LEXORN_AFFIX_AFFIX_RULES_H_
#define LEXORN_AFFIX_AFFIX_RULES_H_

// The searches over what the affix file tells the checker: they find the
// dictionary entry that a word derives from by affix stripping or by
// splitting it into a compound. The file's settings, tables and rules
// (AffixTables) are read once and shared, read-only, by every searcher
// built from the first; each searcher has its own last-match state.
//
// Not re-entrant: every search records the last matched affixes inside the
// object, and the compound analysis reads them right after its own calls.
// Searchers that share their tables may run on different threads.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "affix/affix_parser.h"
#include "affix/affix_rule.h"
#include "affix/affix_tables.h"
#include "affix/rule_index.h"
#include "dictionary/word_entry.h"
#include "dictionary/word_table.h"

namespace lexorn {

class AffixRules {
 public:
  // Lines longer than this minus one are cut to fit; the rest is skipped.
  static constexpr size_t kLineBufferSize = kAffixLineBufferSize;

  // Loads the archive entry `entryName` from the archive appended to
  // `archivePath` (empty: the running executable). On failure writes the
  // failing line's message(s), then "Failure loading aff file <entryName>\n",
  // and flushes stderr; the object is usable with what was loaded.
  // `table` may be nullptr (then nothing is ever found).
  AffixRules(const char* entryName, WordTable* table, const char* archivePath = "");

  // Builds from the bytes of an affix file, with the same messages (the
  // failure line names `entryName`). For tests and tools.
  AffixRules(std::string_view affixText, WordTable* table, const char* entryName);

  // A searcher over `other`'s tables, which it shares, and over `table`,
  // with a last-match state and caches of its own; the test hooks start
  // switched on. Its searches answer as `other`'s would on `table`.
  AffixRules(const AffixRules& other, WordTable* table);

  ~AffixRules();
  AffixRules(const AffixRules&) = delete;
  AffixRules& operator=(const AffixRules&) = delete;

  // Settings.
  std::optional<std::string> getTry() const;  // nullopt without a TRY line
  std::string getEncoding() const;            // "ISO8859-1" without a SET line
  int getReplacementCount() const;
  const ReplacementPair* getReplacements() const;  // nullptr without a table
  const AccentPair* getAccentPair() const;         // nullptr without a pair
  unsigned char getCompoundFlag() const;           // 0 when not set
  unsigned char getForbiddenFlag() const;          // 0 when not set

  // Searches. Each answers with an entry of the word table or nullptr, and
  // leaves the last-match state that analyseCompound() reads. `length` is
  // always the string length of `word`. Words and stems that do not fit a
  // stem buffer of kStemBufferSize bytes are not derived.

  // The table's entry for `word`, or nullptr (also without a table).
  const WordEntry* findWord(const char* word) const;
  // The same when `length` is the string length of `word`.
  const WordEntry* findWord(const char* word, int length) const {
    return wordTable_ == nullptr ? nullptr
                                 : wordTable_->lookup(word, static_cast<size_t>(length));
  }

  // One prefix rule, or a prefix rule and a suffix rule together. Rules with
  // an empty append string combine with a suffix only when `crossAllowed`
  // is kCrossProductAllowed; keyed rules always may. Clears lastPrefixAppend first and sets
  // it when a keyed rule matched.
  const WordEntry* stripPrefixes(const char* word, int length, int crossAllowed);

  // One suffix rule; with `crossMode` kSuffixAfterPrefix the second half of a cross product
  // with `prefixRule`, whose stem `word` is. A keyed match sets lastSuffixFlag
  // and lastSuffixReversedAppend; nothing here ever clears them.
  const WordEntry* stripSuffixes(const char* word, int length, int crossMode,
                                 const PrefixRule* prefixRule);

  // stripPrefixes with cross products allowed, then stripSuffixes.
  const WordEntry* stripAffixes(const char* word, int length);

  // Leaves the state that a failed stripPrefixes leaves (no prefix), for a
  // caller that knows the search would fail and skips it.
  void recordFailedPrefixSearch() { lastPrefixAppend_ = nullptr; }

  // A `maxWordCount` that never stops compound analysis: every word the
  // checker analyses has fewer parts than this.
  static constexpr int kUnlimitedParts = kMaxCheckedWordLength;

  // Compound analysis: the entry of the last part of the first admissible
  // split of `word` into parts that carry `compoundFlag`, or nullptr. Splits
  // are tried from the shortest first part on; for each, the rest as a table
  // word, then as an affixed word, then as further parts. `wordCount` and
  // `syllableCount` are what the levels above counted (0 at the top); a
  // further level of parts is tried only while fewer than `maxWordCount`
  // parts were counted. A rest reached again through other splits is not
  // analysed again, so the time stays polynomial in the word length.
  const WordEntry* analyseCompound(const char* word, int length,
                                   unsigned char compoundFlag, int wordCount,
                                   int syllableCount, int maxWordCount);

  // Whether analyseCompound(word, length, compoundFlag, 0, 0, 0) finds a
  // split (two parts, the last possibly affixed), for a caller that wants
  // only that: the replacement veto, the dearest part of a failing
  // analysis, runs only once a split is found. The state left is
  // analyseCompound's, except after false: then it may differ, and the
  // caller must write it (a prefix search, or recordFailedPrefixSearch())
  // before any further compound analysis reads it.
  bool splitsInTwo(const char* word, int length, unsigned char compoundFlag);

  // Vowel bytes among the first `length` bytes of `text`; always 0 without a
  // COMPOUNDSYLLABLE limit.
  int countSyllables(const char* text, int length) const;

  // 1 when a single REP replacement turns `word` into a word that the table
  // or affix stripping accepts, else 0.
  int replacementYieldsWord(const char* word, int length);

  // Test hook: analyses every further level of parts afresh instead of
  // reusing what the same analysis found for the same rest before. The
  // results are the same either way; only the time differs.
  void setCompoundMemoForTesting(bool enabled) { compoundMemoEnabled_ = enabled; }

  // Test hook: with shortcuts off, every search runs in full: no search is
  // skipped because the word table's filter rules out every stem it could
  // build, equal suffix keys are compared again, and each REP row is
  // searched for on its own. Results and the
  // last-match state are the same either way.
  void setShortcutsForTesting(bool enabled) { shortcutsEnabled_ = enabled; }

  // Read access for tests and tools.
  unsigned char compoundFirstFlag() const { return tables_->compoundFirstFlag; }
  unsigned char compoundLastFlag() const { return tables_->compoundLastFlag; }
  const std::optional<std::string>& compoundWordFlags() const {
    return tables_->compoundWordFlags;
  }
  int compoundWordMax() const { return tables_->compoundWordMax; }
  int compoundMin() const { return tables_->compoundMin; }
  int syllableMax() const { return tables_->syllableMax; }
  const std::optional<std::string>& syllableVowels() const { return tables_->syllableVowels; }
  const std::optional<std::string>& syllableNumFlags() const {
    return tables_->syllableNumFlags;
  }
  const PrefixRule* firstPrefixRule(unsigned char b) const {
    return tables_->prefixLists.first(b);
  }
  const SuffixRule* firstSuffixRule(unsigned char b) const {
    return tables_->suffixLists.first(b);
  }
  size_t ruleCount() const { return tables_->prefixLists.size() + tables_->suffixLists.size(); }
  const char* lastPrefixAppend() const { return lastPrefixAppend_; }
  unsigned char lastSuffixFlag() const { return lastSuffixFlag_; }
  const char* lastSuffixReversedAppend() const { return lastSuffixReversedAppend_; }
  // The shared tables: the same object for every searcher built from one.
  const AffixTables& tables() const { return *tables_; }

 private:
  // Builds the tables from `text` (or, when `text` is nullptr, from the
  // archive entry), finishes them and reports a failure.
  void build(const std::string_view* text, const char* entryName, const char* archivePath);

  // Compound analysis (compound.cc). A level of parts tries each split of
  // the analysed word's bytes from `offset` on: a first part that may start
  // a compound, a seam that is allowed, then the rest.
  struct CompoundSearch;
  // The parts and syllables counted on the way to a split. A part that
  // carries the COMPOUNDWORD flag, and a prefix of two or more syllables,
  // count as one more part.
  struct CompoundCount {
    int parts;
    int syllables;
  };
  // One level of parts; `before` is what the levels above counted.
  const WordEntry* splitCompound(CompoundSearch& search, int offset, CompoundCount before);
  // The splits of that level, after its replacement veto.
  const WordEntry* trySplits(CompoundSearch& search, int offset, CompoundCount before);
  // The first byte of the COMPOUNDWORD flags, or 0.
  unsigned char extraPartFlag() const;
  // The next level of parts, from the memo when it was analysed before.
  const WordEntry* splitFurther(CompoundSearch& search, int offset, CompoundCount before);
  // The entry of a first part (`length` bytes, NUL-terminated, with WordFilter
  // hash `hash`): a table word, or one reached by prefix stripping when the
  // table has no entry for it or the entry carries I.
  const WordEntry* findFirstPart(const char* part, int length, uint64_t hash);
  // True when `entry` may be the first part of a split: it carries the
  // compound flag, or starts the whole word and carries COMPOUNDFIRST.
  bool startsCompound(const CompoundSearch& search, const WordEntry* entry,
                      CompoundCount before) const;
  // `before` with the first part `entry` counted, and the prefix through
  // which the latest prefix search matched.
  CompoundCount countFirstPart(const CompoundSearch& search, const WordEntry* entry,
                               CompoundCount before) const;
  // Counts the prefix of the latest prefix match (lastPrefixAppend_), when
  // set, into `count`: its syllables, and one part more when it has two or
  // more syllables.
  void countLastPrefix(CompoundCount* count) const;
  // True when `entry` carries the COMPOUNDWORD flag and so counts as one
  // more part.
  bool countsAsExtraPart(const CompoundSearch& search, const WordEntry* entry) const;
  // True when `last` may end a compound whose parts before it counted
  // `count`, within the part and syllable limits.
  bool endsCompound(const CompoundSearch& search, const WordEntry* last,
                    CompoundCount count) const;
  // The rest of a split, from `restOffset` on, as a table word, an affixed
  // word or further parts, in that order; `first` counts through the first
  // part. The last part's entry, or nullptr.
  const WordEntry* completeSplit(CompoundSearch& search, int restOffset, CompoundCount first);
  // stripPrefixes(part, length, kNoCrossProduct) for a compound's first part, answered
  // from a cache when the same part was searched before with the table as
  // it is now; `hash` is the part's WordFilter hash. Candidates of one
  // suggestion run share most first parts.
  const WordEntry* stripFirstPartPrefixes(const char* part, int length, uint64_t hash);
  // One remembered prefix search of a first part: the part, the table's
  // generation, the answer and the whole state the search left.
  struct FirstPartSlot {
    int length = -1;
    uint64_t hash = 0;
    uint64_t generation = 0;
    char text[kStemBufferSize];
    const WordEntry* entry = nullptr;
    const char* prefixAppend = nullptr;
    bool suffixWritten = false;
    unsigned char suffixFlag = 0;
    const char* suffixReversedAppend = nullptr;
  };
  // The syllables that the suffix of the latest keyed suffix match adds.
  int suffixSyllableAdjustment() const;
  // False only when no word of the table begins with the first `length`
  // bytes of `text`.
  bool mayBegin(const char* text, int length) const;
  // False only when neither the first `length` bytes of `word` nor any
  // longer first part beginning with them can be a table word or be
  // derived by stripPrefixes(part, n, kNoCrossProduct), the search for a first part.
  // `hash` is the WordFilter hash of those bytes.
  bool mayBeginFirstPart(const char* word, int length, uint64_t hash) const;
  // False only when stripPrefixes(word, length, kCrossProductAllowed) certainly fails.
  bool prefixSearchMayMatch(const char* word, int length) const;

  std::shared_ptr<const AffixTables> tables_;  // never null
  WordTable* wordTable_;

  // Last-match state: the append string of the keyed prefix rule through
  // which the latest stripPrefixes matched, and the flag and reversed append
  // string of the latest keyed suffix rule that matched anywhere. They point
  // into the shared rules and stay valid while this object lives.
  const char* lastPrefixAppend_ = nullptr;
  unsigned char lastSuffixFlag_ = 0;
  const char* lastSuffixReversedAppend_ = nullptr;

  bool compoundMemoEnabled_ = true;
  bool shortcutsEnabled_ = true;
  std::unique_ptr<FirstPartSlot[]> firstPartCache_;  // allocated on first use
};

}  // namespace lexorn

#endif  // LEXORN_AFFIX_AFFIX_RULES_H_
