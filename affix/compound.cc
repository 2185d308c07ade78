// Hungarian compound analysis: the split search, the syllable counter and
// the replacement veto.

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "affix/affix_rules.h"
#include "dictionary/word_filter.h"

namespace lexorn {

namespace {

// A first part whose entry carries this flag is taken only through prefix
// stripping; a rest carrying it counts one syllable less; as the flag of a
// rest's suffix it takes one syllable off.
constexpr unsigned char kFlagI = 'I';

// Seams inside a doubled digraph ("cs"+"cs" written "ccs" and so on) are
// refused, as is the split "sz|szer" at the end of a word.
constexpr const char* kDigraphSeams[] = {"ccscs", "ggygy", "llyly", "nnyny", "sszsz"};
constexpr char kSzszerEnding[] = "szszer";

// Candidates of the replacement veto are built in a buffer of this size.
constexpr int kCandidateBufferSize = 1024;

bool seamRefused(const char* word, int i) {
  // Three equal letters across the seam.
  if (word[i - 1] == word[i]) {
    if (i > 1 && word[i - 2] == word[i - 1]) return true;
    if (word[i + 1] == word[i - 1]) return true;
  }
  if (i > 2) {
    for (const char* seam : kDigraphSeams) {
      if (std::strncmp(word + i - 3, seam, 5) == 0) return true;
    }
    if (std::strcmp(word + i - 2, kSzszerEnding) == 0) return true;
  }
  return false;
}

// Where the REP rows' search strings occur in one word, found in a single
// pass over it with the rows indexed by first byte, instead of one string
// search per row. Used when the table has at most 64 rows, all with a
// search string, and the word at most kMaxBytes bytes.
class RowOccurrences {
 public:
  static constexpr size_t kMaxBytes = 128;

  static bool usable(const AffixTables& tables, size_t length) {
    return tables.replacementsIndexed && length <= kMaxBytes;
  }

  RowOccurrences(const AffixTables& tables, std::string_view text) {
    for (size_t p = 0; p < text.size(); ++p) {
      uint64_t rows = tables.replacementsByFirstByte[static_cast<unsigned char>(text[p])];
      while (rows != 0) {
        const int row = std::countr_zero(rows);
        rows &= rows - 1;
        const std::string& from = tables.replacements[row].from;
        // The first byte matched already; the strings are a few bytes long.
        size_t k = 1;
        while (k < from.size() && p + k < text.size() && text[p + k] == from[k]) ++k;
        if (k < from.size()) continue;
        // A row's marks are cleared when it is first found, so that only
        // the rows that occur cost anything.
        if (!any(static_cast<size_t>(row))) {
          bits_[row][0] = bits_[row][1] = 0;
          present_ |= uint64_t{1} << row;
        }
        bits_[row][p / 64] |= uint64_t{1} << (p % 64);
      }
    }
  }

  bool any(size_t row) const { return (present_ >> row & 1) != 0; }

  // The first occurrence of `row` (one that any() finds) at `from` or
  // after whose string ends by byte `end`, or npos; as
  // text.substr(0, end).find(string, from).
  size_t next(size_t row, size_t from, size_t end, size_t fromLength) const {
    for (size_t w = from / 64; w < 2; ++w) {
      uint64_t bits = bits_[row][w];
      if (w == from / 64) bits &= ~uint64_t{0} << (from % 64);
      if (bits == 0) continue;
      const size_t at = w * 64 + static_cast<size_t>(std::countr_zero(bits));
      return at + fromLength <= end ? at : std::string_view::npos;
    }
    return std::string_view::npos;
  }

 private:
  uint64_t bits_[64][2];  // valid for the rows that any() finds
  uint64_t present_ = 0;
};

}  // namespace

int AffixRules::countSyllables(const char* text, int length) const {
  if (tables_->syllableMax == 0) return 0;
  int count = 0;
  for (int i = 0; i < length; ++i) {
    if (tables_->isVowel[static_cast<unsigned char>(text[i])]) ++count;
  }
  return count;
}

int AffixRules::replacementYieldsWord(const char* word, int length) {
  if (length < 2 || tables_->replacementCount <= 0 || tables_->replacements.empty()) return 0;
  std::string_view text(word, length);
  char candidate[kCandidateBufferSize];
  // The word's first `reach` bytes may begin a table word, its first
  // reach + 1 bytes begin none (reach == length: no such cut is known). A
  // candidate that keeps those reach + 1 bytes, in the part of it that
  // every stem keeps, can be neither a table word nor a suffixed form.
  int reach = length;
  if (shortcutsEnabled_ && wordTable_ != nullptr) {
    reach = static_cast<int>(wordTable_->prefixReach(word, static_cast<size_t>(length)));
  }
  // Past `unseenFrom`, a candidate also begins like the word as far as any
  // prefix rule's append string reaches; when no prefix rule fits the word
  // itself, such a candidate is ruled out without being built.
  size_t unseenFrom = std::string_view::npos;
  if (reach < length && tables_->prefixLists.first(0) == nullptr) {
    size_t longestAppend = 0;
    bool ruleFits = false;
    for (const PrefixRule* rule = tables_->prefixLists.first(static_cast<unsigned char>(word[0]));
         rule != nullptr; rule = rule->next) {
      size_t a = static_cast<size_t>(rule->appendLength);
      longestAppend = std::max(longestAppend, a);
      if (a <= text.size() && text.substr(0, a) == rule->append) ruleFits = true;
    }
    if (!ruleFits) unseenFrom = std::max(longestAppend, static_cast<size_t>(reach) + 1);
  }
  // Once a candidate has been formed and has failed, no prefix is recorded
  // and no later failure changes that.
  bool prefixCleared = lastPrefixAppend_ == nullptr;
  // With no prefix recorded, only occurrences that begin before unseenFrom
  // matter (below): the rows whose search string begins with none of those
  // bytes can be passed over unsearched.
  uint64_t rowsToSearch = ~uint64_t{0};
  if (prefixCleared && unseenFrom != std::string_view::npos) {
    rowsToSearch = 0;
    const size_t end = std::min(text.size(), unseenFrom);
    for (size_t p = 0; p < end; ++p) {
      rowsToSearch |= tables_->replacementsByFirstByte[static_cast<unsigned char>(word[p])];
    }
  }
  std::optional<RowOccurrences> occurrences;
  if (shortcutsEnabled_ && RowOccurrences::usable(*tables_, text.size())) {
    occurrences.emplace(*tables_, text);
  }
  // text.substr(0, end).find(row's string, from), from the occurrences
  // when they were found.
  auto find = [&](size_t row, std::string_view from, size_t start, size_t end) {
    if (occurrences) return occurrences->next(row, start, end, from.size());
    return text.substr(0, end).find(from, start);
  };
  for (size_t row = 0; row < tables_->replacements.size(); ++row) {
    const ReplacementPair& pair = tables_->replacements[row];
    const size_t fromLength = pair.from.size();
    if (fromLength > text.size()) continue;
    // A row that occurs nowhere forms no candidate and changes nothing.
    if (occurrences && !occurrences->any(row)) continue;
    const size_t length2 = text.size() - fromLength + pair.to.size();
    if (length2 >= static_cast<size_t>(kCandidateBufferSize)) {
      // Never built; the loop below would stop at the first occurrence.
      continue;
    }
    // Occurrences from unseenFrom on give candidates that all fail, each
    // after a prefix search that records no prefix: only their existence
    // matters, and only while a prefix is still recorded.
    size_t searched = text.size();
    if (unseenFrom != std::string_view::npos &&
        static_cast<int>(length2) - tables_->maxSuffixAppend > reach) {
      if (row < 64 && (rowsToSearch >> row & 1) == 0) continue;
      if (!prefixCleared) {
        const size_t first = find(row, pair.from, 0, text.size());
        if (first == std::string_view::npos) continue;
        if (first >= unseenFrom) {
          lastPrefixAppend_ = nullptr;
          prefixCleared = true;
          continue;
        }
      }
      searched = std::min(text.size(), unseenFrom + fromLength - 1);
    }
    // Overlapping occurrences count: each search resumes one byte after the
    // previous hit.
    for (size_t at = find(row, pair.from, 0, searched); at != std::string_view::npos;
         at = find(row, pair.from, at + 1, searched)) {
      size_t after = text.size() - at - pair.from.size();
      size_t candidateLength = at + pair.to.size() + after;
      prefixCleared = true;
      std::memcpy(candidate, word, at);
      std::memcpy(candidate + at, pair.to.data(), pair.to.size());
      std::memcpy(candidate + at + pair.to.size(), word + at + pair.from.size(), after);
      candidate[candidateLength] = '\0';
      int n = static_cast<int>(candidateLength);
      if (reach < length && static_cast<int>(at) > reach &&
          n - tables_->maxSuffixAppend > reach && !prefixSearchMayMatch(candidate, n)) {
        // All three searches below would fail; the failed prefix search
        // records no prefix.
        lastPrefixAppend_ = nullptr;
        continue;
      }
      if (findWord(candidate, n) != nullptr) return 1;
      if (stripPrefixes(candidate, n, kCrossProductAllowed) != nullptr) return 1;
      // The full affix search would repeat the failed prefix search, which
      // changes nothing; only its suffix half is left to try.
      if (stripSuffixes(candidate, n, kSuffixAlone, nullptr) != nullptr) return 1;
    }
  }
  return 0;
}

// The state of one top-level analysis. A further level of parts starts
// right after the affix search of its rest, which sets the whole last-match
// state from that rest alone; so a level's outcome, and the state it leaves,
// depend only on where its rest starts and on the parts and syllables
// counted before it. The memo keeps them, so that a word with many ways to
// split costs polynomial instead of exponential time.
struct AffixRules::CompoundSearch {
  struct Outcome {
    const WordEntry* result;
    const char* lastPrefixAppend;
    unsigned char lastSuffixFlag;
    const char* lastSuffixReversedAppend;
  };

  std::string word;  // the analysed word, copied
  unsigned char compoundFlag;
  // The first byte of the COMPOUNDWORD flags: a part that carries it counts
  // as one more part. 0 when there is none.
  unsigned char extraPartFlag;
  int maxWordCount;
  std::map<std::tuple<int, int, int>, Outcome> memo;
};

const WordEntry* AffixRules::analyseCompound(const char* word, int length,
                                             unsigned char compoundFlag, int wordCount,
                                             int syllableCount, int maxWordCount) {
  if (length < 0) return nullptr;
  CompoundSearch search{std::string(word, length), compoundFlag, extraPartFlag(), maxWordCount,
                        {}};
  return splitCompound(search, 0, CompoundCount{wordCount, syllableCount});
}

bool AffixRules::splitsInTwo(const char* word, int length, unsigned char compoundFlag) {
  // A failing veto only ever clears the recorded prefix (it records a
  // suffix only when it succeeds). With none recorded it leaves the state
  // as it found it, so the splits may be tried first, from the same state.
  if (lastPrefixAppend_ != nullptr || !shortcutsEnabled_) {
    return analyseCompound(word, length, compoundFlag, 0, 0, 0) != nullptr;
  }
  if (length < 0 || length < tables_->compoundMin) return false;
  CompoundSearch search{std::string(word, length), compoundFlag, extraPartFlag(), 0, {}};
  const unsigned char entryFlag = lastSuffixFlag_;
  const char* entryReversed = lastSuffixReversedAppend_;
  if (trySplits(search, 0, CompoundCount{0, 0}) == nullptr) return false;
  // A split was found: the veto decides, run from the state it would have
  // met first. When it does not refuse, the state is what the splits left.
  const char* foundPrefix = lastPrefixAppend_;
  const unsigned char foundFlag = lastSuffixFlag_;
  const char* foundReversed = lastSuffixReversedAppend_;
  lastPrefixAppend_ = nullptr;
  lastSuffixFlag_ = entryFlag;
  lastSuffixReversedAppend_ = entryReversed;
  if (replacementYieldsWord(word, length)) return false;
  lastPrefixAppend_ = foundPrefix;
  lastSuffixFlag_ = foundFlag;
  lastSuffixReversedAppend_ = foundReversed;
  return true;
}

unsigned char AffixRules::extraPartFlag() const {
  return tables_->compoundWordFlags && !tables_->compoundWordFlags->empty()
             ? static_cast<unsigned char>((*tables_->compoundWordFlags)[0])
             : 0;
}

const WordEntry* AffixRules::splitCompound(CompoundSearch& search, int offset,
                                           CompoundCount before) {
  const char* word = search.word.c_str() + offset;
  const int length = static_cast<int>(search.word.size()) - offset;
  if (length < tables_->compoundMin) return nullptr;
  if (replacementYieldsWord(word, length)) return nullptr;
  return trySplits(search, offset, before);
}

const WordEntry* AffixRules::trySplits(CompoundSearch& search, int offset,
                                       CompoundCount before) {
  const char* word = search.word.c_str() + offset;
  const int length = static_cast<int>(search.word.size()) - offset;
  const int minPart = tables_->compoundMin;
  std::string first;
  uint64_t firstHash = WordFilter::extend(WordFilter::kSeed, word, minPart > 0 ? minPart : 0);
  for (int i = minPart; i <= length - minPart; ++i) {
    if (i > minPart) firstHash = WordFilter::step(firstHash, static_cast<unsigned char>(word[i - 1]));
    if (!mayBeginFirstPart(word, i, firstHash)) {
      // Neither this first part nor any longer one is a table word or a
      // prefixed form, so every split left would fail right here, after a
      // prefix search that records no prefix.
      lastPrefixAppend_ = nullptr;
      break;
    }
    first.assign(word, i);
    const WordEntry* firstPart = findFirstPart(first.c_str(), i, firstHash);
    if (firstPart == nullptr || !startsCompound(search, firstPart, before)) continue;
    if (seamRefused(word, i)) continue;
    const CompoundCount counted = countFirstPart(search, firstPart, before);
    if (const WordEntry* last = completeSplit(search, offset + i, counted)) return last;
  }
  return nullptr;
}

const WordEntry* AffixRules::findFirstPart(const char* part, int length, uint64_t hash) {
  const WordEntry* entry = findWord(part, length);
  if (entry == nullptr || entry->hasFlag(kFlagI)) entry = stripFirstPartPrefixes(part, length, hash);
  return entry;
}

bool AffixRules::startsCompound(const CompoundSearch& search, const WordEntry* entry,
                                CompoundCount before) const {
  return entry->hasFlag(search.compoundFlag) ||
         (before.parts == 0 && tables_->compoundFirstFlag != 0 && entry->hasFlag(tables_->compoundFirstFlag));
}

AffixRules::CompoundCount AffixRules::countFirstPart(const CompoundSearch& search,
                                                     const WordEntry* entry,
                                                     CompoundCount before) const {
  // The prefix state may be stale when the entry came straight from the
  // table: it then describes the latest prefix search anywhere, and is
  // counted all the same.
  CompoundCount count = before;
  count.syllables += countSyllables(entry->word, entry->wordLength);
  countLastPrefix(&count);
  if (countsAsExtraPart(search, entry)) count.parts += 1;
  return count;
}

void AffixRules::countLastPrefix(CompoundCount* count) const {
  if (lastPrefixAppend_ == nullptr) return;
  const int syllables =
      countSyllables(lastPrefixAppend_, static_cast<int>(std::strlen(lastPrefixAppend_)));
  count->syllables += syllables;
  if (syllables > 1) count->parts += 1;
}

bool AffixRules::countsAsExtraPart(const CompoundSearch& search, const WordEntry* entry) const {
  return search.extraPartFlag != 0 && entry->hasFlag(search.extraPartFlag);
}

bool AffixRules::endsCompound(const CompoundSearch& search, const WordEntry* last,
                              CompoundCount count) const {
  if (!last->hasFlag(search.compoundFlag) &&
      !(tables_->compoundLastFlag != 0 && last->hasFlag(tables_->compoundLastFlag))) {
    return false;
  }
  if (countsAsExtraPart(search, last)) count.parts += 1;
  // The part limit applies only together with the syllable limit.
  return tables_->compoundWordMax == 0 || count.parts + 1 < tables_->compoundWordMax || tables_->syllableMax == 0 ||
         count.syllables + countSyllables(last->word, last->wordLength) <= tables_->syllableMax;
}

const WordEntry* AffixRules::completeSplit(CompoundSearch& search, int restOffset,
                                           CompoundCount first) {
  const char* rest = search.word.c_str() + restOffset;
  const int restLength = static_cast<int>(search.word.size()) - restOffset;

  // The rest as a table word; one that carries I counts a syllable less.
  if (const WordEntry* tableRest = findWord(rest, restLength)) {
    CompoundCount count = first;
    if (tableRest->hasFlag(kFlagI)) count.syllables -= 1;
    if (endsCompound(search, tableRest, count)) return tableRest;
  }

  // The rest as an affixed word, with the syllables of its prefix and, under
  // SYLLABLENUM, of its suffix.
  lastSuffixFlag_ = 0;
  lastSuffixReversedAppend_ = nullptr;
  const WordEntry* affixedRest = stripAffixes(rest, restLength);
  if (affixedRest != nullptr) {
    CompoundCount count = first;
    countLastPrefix(&count);
    if (tables_->syllableNumFlags) count.syllables += suffixSyllableAdjustment();
    if (endsCompound(search, affixedRest, count)) return affixedRest;
  }

  // The rest as a compound of further parts. At the part limit the affixed
  // rest is taken as it is, even though it failed the test above.
  if (first.parts < search.maxWordCount) {
    return splitFurther(search, restOffset, CompoundCount{first.parts + 1, first.syllables});
  }
  return affixedRest;
}

const WordEntry* AffixRules::splitFurther(CompoundSearch& search, int offset,
                                          CompoundCount before) {
  if (!compoundMemoEnabled_) return splitCompound(search, offset, before);
  // Syllable counts only grow down the levels, and no test can take away
  // more than one: at two above the limit every syllable test fails, so
  // higher counts behave alike.
  int syllableKey = before.syllables;
  if (tables_->syllableMax < INT_MAX - 2) syllableKey = std::min(before.syllables, tables_->syllableMax + 2);
  auto key = std::make_tuple(offset, before.parts, syllableKey);
  auto found = search.memo.find(key);
  if (found != search.memo.end()) {
    const CompoundSearch::Outcome& outcome = found->second;
    lastPrefixAppend_ = outcome.lastPrefixAppend;
    lastSuffixFlag_ = outcome.lastSuffixFlag;
    lastSuffixReversedAppend_ = outcome.lastSuffixReversedAppend;
    return outcome.result;
  }
  const WordEntry* result = splitCompound(search, offset, before);
  search.memo.emplace(key, CompoundSearch::Outcome{result, lastPrefixAppend_, lastSuffixFlag_,
                                                   lastSuffixReversedAppend_});
  return result;
}

namespace {
constexpr size_t kFirstPartCacheSize = 1024;  // a power of two
// Stands in the suffix state while a search runs, to tell whether the
// search wrote it.
constexpr char kUnwritten[] = "";
}  // namespace

const WordEntry* AffixRules::stripFirstPartPrefixes(const char* part, int length,
                                                    uint64_t hash) {
  if (!shortcutsEnabled_ || wordTable_ == nullptr || length < 0 ||
      length >= kStemBufferSize) {
    return stripPrefixes(part, length, kNoCrossProduct);
  }
  if (firstPartCache_ == nullptr) {
    firstPartCache_ = std::make_unique<FirstPartSlot[]>(kFirstPartCacheSize);
  }
  FirstPartSlot& slot =
      firstPartCache_[(hash ^ (hash >> 29)) & (kFirstPartCacheSize - 1)];
  const uint64_t generation = wordTable_->generation();
  if (slot.length == length && slot.hash == hash && slot.generation == generation &&
      std::memcmp(slot.text, part, length) == 0) {
    lastPrefixAppend_ = slot.prefixAppend;
    if (slot.suffixWritten) {
      lastSuffixFlag_ = slot.suffixFlag;
      lastSuffixReversedAppend_ = slot.suffixReversedAppend;
    }
    return slot.entry;
  }
  const unsigned char oldFlag = lastSuffixFlag_;
  const char* oldReversed = lastSuffixReversedAppend_;
  lastSuffixReversedAppend_ = kUnwritten;
  const WordEntry* entry = stripPrefixes(part, length, kNoCrossProduct);
  slot.suffixWritten = lastSuffixReversedAppend_ != kUnwritten;
  if (!slot.suffixWritten) {
    lastSuffixFlag_ = oldFlag;
    lastSuffixReversedAppend_ = oldReversed;
  }
  slot.length = length;
  slot.hash = hash;
  slot.generation = generation;
  std::memcpy(slot.text, part, length);
  slot.entry = entry;
  slot.prefixAppend = lastPrefixAppend_;
  slot.suffixFlag = lastSuffixFlag_;
  slot.suffixReversedAppend = lastSuffixReversedAppend_;
  return entry;
}

int AffixRules::suffixSyllableAdjustment() const {
  // Under k, l or m the suffix "s", and a suffix ending in a-acute s or
  // e-acute s (0xE1, 0xE9), adds no syllable.
  const char* reversed = lastSuffixReversedAppend_;
  bool plainS = reversed != nullptr && reversed[0] == 's' &&
                (reversed[1] == '\0' || static_cast<unsigned char>(reversed[1]) == 0xE1 ||
                 static_cast<unsigned char>(reversed[1]) == 0xE9);
  switch (lastSuffixFlag_) {
    case 'I':
      return -1;
    case 'c':
      return 2;
    case 'k':
    case 'l':
    case 'm':
      return plainS ? 0 : 1;
    default:
      return 0;
  }
}

}  // namespace lexorn
