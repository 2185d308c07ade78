/*
 * Finds out which search accepts a word and records the kind, the accepted form and the root in a
 * WordVerdict. explainWord cleans the word, lists its case forms and hands them one by one to
 * classifyForm, stopping at the first that is accepted. classifyForm tries the table, then affix
 * stripping, then compound analysis, and calls splitParts only when the caller wants the parts of
 * a compound.
 */
#include "engine/word_verdict.h"

#include <cstring>

#include "affix/affix_rules.h"

namespace lexorn {

namespace {

// A first part whose entry carries this flag counts only through prefix
// stripping, as in the compound analysis.
constexpr unsigned char kFlagI = 'I';

// The entry the table holds for `word`, unless it is a forbidden word.
const WordEntry* tableEntry(AffixRules& rules, const char* word, bool* forbidden) {
  const WordEntry* entry = rules.findWord(word);
  unsigned char flag = rules.getForbiddenFlag();
  *forbidden = entry != nullptr && entry->firstFlagIs(flag);
  // A forbidden word and a missing one both give null; only `forbidden` tells them apart.
  return *forbidden ? nullptr : entry;
}

// Accepts a null entry, so search results can be passed in unchecked. A last-part flag of 0 means
// none is set and must not be looked up.
bool takesPartFlag(const AffixRules& rules, const WordEntry* e, unsigned char flag) {
  return e != nullptr && (e->hasFlag(flag) ||
                          (rules.compoundLastFlag() != 0 && e->hasFlag(rules.compoundLastFlag())));
}

// Cuts `word` into compound parts, shortest first part first.
bool splitParts(AffixRules& rules, const std::string& word, unsigned char flag, bool top,
                std::vector<std::string>* parts) {
  const int length = static_cast<int>(word.size());
  const int minPart = rules.compoundMin();
  // Both sides keep at least minPart bytes: with a minimum of 2, "fafa" is cut only at 2, into
  // "fa" and "fa". A word shorter than twice the minimum never enters the loop.
  for (int i = minPart; i <= length - minPart; ++i) {
    std::string first = word.substr(0, i);
    const WordEntry* e = rules.findWord(first.c_str());
    if (e == nullptr || e->hasFlag(kFlagI)) e = rules.stripPrefixes(first.c_str(), i, kNoCrossProduct);
    if (e == nullptr) continue;
    // The first-part flag counts only at the outermost level; the recursive call passes top as
    // false.
    bool qualifies = e->hasFlag(flag) || (top && rules.compoundFirstFlag() != 0 &&
                                          e->hasFlag(rules.compoundFirstFlag()));
    if (!qualifies) continue;
    std::string rest = word.substr(i);
    int restLength = length - i;
    if (takesPartFlag(rules, rules.findWord(rest.c_str()), flag) ||
        takesPartFlag(rules, rules.stripAffixes(rest.c_str(), restLength), flag)) {
      parts->push_back(first);
      parts->push_back(rest);
      return true;
    }
    std::vector<std::string> further;
    // The analysis must accept the rest before it is cut further. `parts` is written only once a
    // whole split is found, so a failed attempt leaves nothing behind.
    if (rules.analyseCompound(rest.c_str(), restLength, flag, 1, 0,
                              AffixRules::kUnlimitedParts) != nullptr &&
        splitParts(rules, rest, flag, false, &further)) {
      parts->push_back(first);
      parts->insert(parts->end(), further.begin(), further.end());
      return true;
    }
  }
  return false;
}

// The checker's lookupWord for one form, telling which search accepted it.
bool classifyForm(AffixRules& rules, const std::string& form, bool wantParts,
                  WordVerdict* verdict) {
  bool forbidden = false;
  if (const WordEntry* entry = tableEntry(rules, form.c_str(), &forbidden)) {
    verdict->kind = WordVerdict::Kind::kTableEntry;
    verdict->root = entry->word;
  } else if (forbidden) {
    // A forbidden form must not be accepted through affixes or as a compound, but the caller still
    // tries the remaining forms.
    return false;
  } else if (const WordEntry* stem =
                 rules.stripAffixes(form.c_str(), static_cast<int>(form.size()))) {
    verdict->kind = WordVerdict::Kind::kAffixed;
    verdict->root = stem->word;
  } else {
    unsigned char flag = rules.getCompoundFlag();
    if (flag == 0) return false;
    const WordEntry* last =
        rules.analyseCompound(form.c_str(), static_cast<int>(form.size()), flag, 0, 0,
                              AffixRules::kUnlimitedParts);
    if (last == nullptr) return false;
    verdict->kind = WordVerdict::Kind::kCompound;
    verdict->root = last->word;
    // The result is ignored on purpose: the word stays a compound even if no split is found, and
    // `parts` is then empty.
    if (wantParts) splitParts(rules, form, flag, true, &verdict->parts);
  }
  verdict->form = form;
  return true;
}

}  // namespace

WordVerdict explainWord(SpellChecker& checker, const char* word, bool wantParts) {
  WordVerdict verdict;
  AffixRules* rules = checker.affixRules();
  // Must come before classifyWord, which writes into the fixed-size buffer. An overlong word keeps
  // the default kRejected.
  if (std::strlen(word) >= static_cast<size_t>(SpellChecker::kMaxWordLength)) return verdict;
  char cleaned[SpellChecker::kWordBufferSize];
  CaseKind kind;
  int trailingDots;
  int length = classifyWord(checker.caseTable(), cleaned, word, &kind, &trailingDots);
  if (length == 0) {
    verdict.kind = WordVerdict::Kind::kNothingToCheck;
    return verdict;
  }
  if (rules == nullptr) return verdict;
  // The forms checkWord looks up, in its order.
  std::vector<std::string> forms;
  // "Alma" is tried as "alma" first, then as written.
  if (kind == InitialCap || kind == AllCaps) {
    std::string lower(cleaned, length);
    makeAllLower(checker.caseTable(), lower.data());
    forms.push_back(lower);
  }
  forms.emplace_back(cleaned, length);
  // With exactly one trailing dot, the form with the dot is tried last.
  if (trailingDots == 1) forms.push_back(std::string(cleaned, length) + '.');
  for (const std::string& form : forms) {
    if (classifyForm(*rules, form, wantParts, &verdict)) return verdict;
  }
  return verdict;
}

const char* verdictKindName(WordVerdict::Kind kind) {
  switch (kind) {
    case WordVerdict::Kind::kRejected:
      return "rejected";
    case WordVerdict::Kind::kNothingToCheck:
      return "nothing to check";
    case WordVerdict::Kind::kTableEntry:
      return "table entry";
    case WordVerdict::Kind::kAffixed:
      return "affixed";
    case WordVerdict::Kind::kCompound:
      return "compound";
  }
  return "rejected";
}

}  // namespace lexorn
