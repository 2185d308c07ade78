#include "engine/suggester.h"

#include <algorithm>
#include <cstring>

#include "affix/affix_rules.h"
#include "util/alloc_hook.h"

namespace lexorn {

namespace {

// The ACCENT generator varies at most this many letters of a word; with
// three counterparts for some vowels this bounds a word to 4^5 candidates.
constexpr int kMaxAccentDepth = 5;

}  // namespace

Suggester::Suggester(const char* tryChars, int maxSuggestions,
                     AffixRules* rules)
    : rules_(rules), maxSuggestions_(maxSuggestions < 0 ? 0 : maxSuggestions) {
  if (tryChars != nullptr) {
    tryChars_ = tryChars;
    tryCount_ = static_cast<int>(tryChars_.size());
  }
}

Suggester::~Suggester() = default;

int Suggester::generateSuggestions(const char* word, SuggestionList& out) {
  SuggestionList().swap(out);  // a failed run hands over no list at all
  if (!allocationAllowed()) return -1;
  out.reserve(maxSuggestions_);

  // strnlen: never read further than one byte past the longest word taken.
  const size_t length =
      word == nullptr ? 0 : strnlen(word, kMaxWordLength + 1);
  if (length == 0 || length > static_cast<size_t>(kMaxWordLength)) return 0;

  pass_ = 0;
  int count = runPass(out, word, 0);
  pass_ = 1;
  // The second pass admits two-part compounds, and only when the first pass
  // found nothing at all (not when it failed).
  if (count == 0) count = runPass(out, word, 0);
  if (count < 0) {
    SuggestionList().swap(out);  // releases every stored string and the slots
    return -1;
  }
  return count;
}

int Suggester::runPass(SuggestionList& list, const char* word, int count) {
  using Generator = int (Suggester::*)(SuggestionList&, const char*, int);
  static constexpr Generator kGenerators[] = {
      &Suggester::tryReplacementTable, &Suggester::tryAccentTable,
      &Suggester::tryInsertedLetter,   &Suggester::trySwappedLetters,
      &Suggester::tryRemovedLetter,    &Suggester::tryReplacedLetter,
      &Suggester::tryTwoWords,
  };
  for (Generator generator : kGenerators) {
    if (count < 0 || count >= maxSuggestions_) break;
    count = (this->*generator)(list, word, count);
  }
  return count;
}

Suggester::CandidateVerdict Suggester::checkCandidate(const char* candidate, int length) {
  return checkCandidate(candidate, length, false);
}

Suggester::CandidateVerdict Suggester::checkCandidate(const char* candidate, int length,
                                                      bool failedBefore) {
  if (rules_ == nullptr || candidate == nullptr) return kNotAWord;
  if (length < 1 || length > kLongestCandidate) return kNotAWord;

  // Found "directly": as written, or through a prefix (a prefix may combine
  // with suffixes). Only then can a compound-flagged entry give 3.
  bool direct = true;
  const WordEntry* entry = rules_->findWord(candidate, length);
  // A listed word whose first flag is the FORBIDDENWORD flag is refused at
  // once, as the checker refuses it: offered back as a correction, it would
  // also let the driver take a rejected word for its own suggestion.
  const unsigned char forbidden = rules_->getForbiddenFlag();
  if (entry != nullptr && entry->firstFlagIs(forbidden)) return kNotAWord;
  if (entry == nullptr && failedBefore && shortcutsEnabled_) {
    // The same searches failed on this candidate in the first pass; only
    // the state that they leave is wanted.
    rules_->recordFailedPrefixSearch();
    direct = false;
  } else {
    if (entry == nullptr) entry = rules_->stripPrefixes(candidate, length, kCrossProductAllowed);
    if (entry == nullptr) {
      direct = false;
      // stripAffixes() would repeat the prefix search that just failed;
      // only its suffix half can still find something.
      entry = shortcutsEnabled_ ? rules_->stripSuffixes(candidate, length, kSuffixAlone, nullptr)
                                : rules_->stripAffixes(candidate, length);
    }
  }

  const unsigned char compoundFlag = rules_->getCompoundFlag();
  if (entry == nullptr) {
    if (pass_ != 1 || compoundFlag == 0) return kNotAWord;
    // A part limit of 0 stops the analysis after the first member, so only
    // compounds of two members are accepted here. Every candidate check
    // starts with a prefix search (or records a failed one), as
    // splitsInTwo() asks of its caller.
    const bool compound = shortcutsEnabled_
                              ? rules_->splitsInTwo(candidate, length, compoundFlag)
                              : rules_->analyseCompound(candidate, length, compoundFlag, 0, 0,
                                                        0) != nullptr;
    return compound ? kFoundCompounding : kNotAWord;
  }
  if (compoundFlag == 0) return kFoundWord;
  if (entry->hasFlag(compoundFlag)) return direct ? kFoundCompounding : kFoundAffixedCompounding;
  return kFoundWord;
}

bool Suggester::offerCandidate(SuggestionList& list, const char* candidate,
                               int length, int* count) {
  // The duplicate test comes first, so a repeated candidate costs no lookup.
  for (int i = 0; i < *count; ++i) {
    const std::string& stored = list[i];
    if (stored.size() == static_cast<size_t>(length) &&
        std::memcmp(stored.data(), candidate, length) == 0) {
      return true;
    }
  }
  // The second pass runs only when the first stored nothing, so every
  // candidate offered in it was offered in the first pass and refused.
  if (checkCandidate(candidate, length, pass_ == 1) == kNotAWord) return true;
  if (*count >= maxSuggestions_) return false;
  if (!allocationAllowed()) {
    *count = -1;
    return false;
  }
  list.emplace_back(candidate, length);
  ++*count;
  return true;
}

// REP: one candidate per occurrence of each search string, with only that
// occurrence replaced; pairs in table order, occurrences from the left,
// overlapping ones included.
int Suggester::tryReplacementTable(SuggestionList& list, const char* word,
                                   int count) {
  const int length = static_cast<int>(std::strlen(word));
  if (length < 2 || rules_ == nullptr) return count;
  const ReplacementPair* pairs = rules_->getReplacements();
  const int pairCount = rules_->getReplacementCount();
  if (pairs == nullptr) return count;

  char buffer[kBufferSize];
  for (int i = 0; i < pairCount; ++i) {
    const std::string& from = pairs[i].from;
    const std::string& to = pairs[i].to;
    if (from.empty()) continue;  // would match everywhere; never loaded
    const int fromLength = static_cast<int>(from.size());
    const int toLength = static_cast<int>(to.size());
    for (const char* hit = std::strstr(word, from.c_str()); hit != nullptr;
         hit = std::strstr(hit + 1, from.c_str())) {
      const int candidateLength = length - fromLength + toLength;
      if (candidateLength > kMaxWordLength) break;
      const int before = static_cast<int>(hit - word);
      const int after = length - before - fromLength;
      std::memcpy(buffer, word, before);
      std::memcpy(buffer + before, to.data(), toLength);
      std::memcpy(buffer + before + toLength, hit + fromLength, after);
      buffer[candidateLength] = '\0';
      if (!offerCandidate(list, buffer, candidateLength, &count)) return count;
    }
  }
  return count;
}

// ACCENT: every combination of the first five letters that have accented
// counterparts, each tried as written first and then as each counterpart.
int Suggester::tryAccentTable(SuggestionList& list, const char* word,
                              int count) {
  if (rules_ == nullptr) return count;
  const AccentPair* pair = rules_->getAccentPair();
  if (pair == nullptr) return count;

  const int length = static_cast<int>(std::strlen(word));
  char buffer[kBufferSize];
  std::memcpy(buffer, word, length + 1);
  return varyAccents(list, *pair, buffer, length, count, 0, 0);
}

int Suggester::varyAccents(SuggestionList& list, const AccentPair& pair,
                           char* buffer, int length, int count, int position,
                           int depth) {
  // Both strings have the same length once loaded; never index past either.
  const size_t pairLength = std::min(pair.plain.size(), pair.accented.size());
  const char* plain = pair.plain.data();

  int p = position;
  while (p < length && std::memchr(plain, buffer[p], pairLength) == nullptr) {
    ++p;
  }
  if (p >= length || depth == kMaxAccentDepth) {
    offerCandidate(list, buffer, length, &count);
    return count;
  }

  const char original = buffer[p];
  count = varyAccents(list, pair, buffer, length, count, p + 1, depth + 1);
  for (size_t k = 0; k < pairLength && count >= 0; ++k) {
    // Once the list is full no later candidate can be stored.
    if (count >= maxSuggestions_) break;
    if (plain[k] != original) continue;
    buffer[p] = pair.accented[k];
    count = varyAccents(list, pair, buffer, length, count, p + 1, depth + 1);
  }
  buffer[p] = original;
  return count;
}

}  // namespace lexorn
