#include "engine/spell_checker.h"

#include <cstring>
#include <optional>

#include "affix/affix_rules.h"
#include "dictionary/word_table.h"

namespace lexorn {

namespace {

// The word that starts a learning directive, recognised only exactly so.
constexpr char kLearnTrigger[] = "QoX";

// The archive entries of the dictionary.
constexpr char kWordListEntry[] = "hu.dic";
constexpr char kAffixEntry[] = "hu.aff";

}  // namespace

SpellChecker::SpellChecker(const char* archivePath) : archivePath_(archivePath) {
  ownTable_ = std::make_unique<WordTable>(kWordListEntry, archivePath);
  wordTable_ = ownTable_.get();
  affixRules_ = std::make_unique<AffixRules>(kAffixEntry, wordTable_, archivePath);
  finishBuilding();
}

SpellChecker::SpellChecker(SpellChecker& base)
    : wordTable_(base.wordTable_), archivePath_(base.archivePath_) {
  affixRules_ = std::make_unique<AffixRules>(*base.affixRules_, wordTable_);
  finishBuilding();
}

void SpellChecker::finishBuilding() {
  std::optional<std::string> tryChars = affixRules_->getTry();
  encodingName_ = affixRules_->getEncoding();
  caseTable_ = &caseTableFor(encodingName_.c_str());
  suggester_ = std::make_unique<Suggester>(tryChars ? tryChars->c_str() : nullptr,
                                           kMaxSuggestions, affixRules_.get());
}

SpellChecker::~SpellChecker() {
  // The suggester refers to the affix rules, which refer to the table.
  suggester_.reset();
  affixRules_.reset();
  ownTable_.reset();
}

const WordEntry* SpellChecker::tableEntry(const char* word, bool* listed) {
  *listed = false;
  if (wordTable_ == nullptr) return nullptr;
  const WordEntry* entry = wordTable_->lookup(word);
  if (entry == nullptr) return nullptr;
  *listed = true;
  // A word whose first flag is the FORBIDDENWORD flag is rejected
  // outright: no affix or compound analysis may accept it either.
  unsigned char forbidden = affixRules_ ? affixRules_->getForbiddenFlag() : 0;
  if (entry->firstFlagIs(forbidden)) return nullptr;
  return entry;
}

const WordEntry* SpellChecker::lookupWord(const char* word) {
  bool listed;
  const WordEntry* entry = tableEntry(word, &listed);
  if (listed) return entry;
  if (affixRules_ == nullptr) return nullptr;
  int length = static_cast<int>(std::strlen(word));
  if (const WordEntry* root = affixRules_->stripAffixes(word, length)) return root;
  unsigned char compoundFlag = affixRules_->getCompoundFlag();
  if (compoundFlag == 0) return nullptr;
  return affixRules_->analyseCompound(word, length, compoundFlag, 0, 0,
                                     AffixRules::kUnlimitedParts);
}

bool SpellChecker::listsCaseForm(const char* cleaned, int length, CaseKind kind,
                                 int trailingDots) {
  bool listed;
  if (kind == InitialCap || kind == AllCaps) {
    char lower[kWordBufferSize];
    std::memcpy(lower, cleaned, length + 1);
    makeAllLower(*caseTable_, lower);
    if (tableEntry(lower, &listed) != nullptr) return true;
  }
  if (tableEntry(cleaned, &listed) != nullptr) return true;
  if (trailingDots == 1) {
    char dotted[kWordBufferSize];
    std::memcpy(dotted, cleaned, length);
    dotted[length] = '.';
    dotted[length + 1] = '\0';
    if (tableEntry(dotted, &listed) != nullptr) return true;
  }
  return false;
}

// Looks the cleaned word up in the case forms that its class allows; the
// form with one full stop appended is tried for a word that lost trailing
// full stops (abbreviations), always in the case as written.
int SpellChecker::lookupCaseForms(const char* cleaned, int length, CaseKind kind,
                                  int trailingDots, const WordEntry** result) {
  const WordEntry* found = nullptr;
  if (kind == InitialCap || kind == AllCaps) {
    char lower[kWordBufferSize];
    std::memcpy(lower, cleaned, length + 1);
    makeAllLower(*caseTable_, lower);
    found = lookupWord(lower);
  }
  if (found == nullptr) found = lookupWord(cleaned);
  if (found == nullptr && trailingDots == 1) {
    char dotted[kWordBufferSize];
    std::memcpy(dotted, cleaned, length);
    dotted[length] = '.';
    dotted[length + 1] = '\0';
    found = lookupWord(dotted);
  }
  *result = found;
  return found != nullptr;
}

int SpellChecker::checkWord(const char* word) {
  if (std::strlen(word) >= static_cast<size_t>(kMaxWordLength)) return 0;

  char cleaned[kWordBufferSize];
  CaseKind kind;
  int trailingDots;
  int length = classifyWord(*caseTable_, cleaned, word, &kind, &trailingDots);
  if (length == 0) return 1;

  if (kind == MixedCaps && learnState_ == LearnState::kIdle && std::strcmp(word, kLearnTrigger) == 0) {
    learnState_ = LearnState::kAwaitingNewWord;
    return 1;
  }
  // A word with a form that the table lists as it stands is accepted
  // whatever the other forms give: only which entry accepts it would
  // differ, and that counts only for a learning directive's model. So the
  // affix and compound searches of the forms tried before it (the small
  // form of a name, the undotted form of an abbreviation), the dearest part
  // of checking such words, are skipped. The last-match state they would
  // leave is never read: every search of a later word sets it first.
  if (shortcutsEnabled_ && learnState_ == LearnState::kIdle &&
      listsCaseForm(cleaned, length, kind, trailingDots)) {
    return 1;
  }
  const WordEntry* found = nullptr;
  lookupCaseForms(cleaned, length, kind, trailingDots, &found);

  switch (learnState_) {
    case LearnState::kAwaitingNewWord:
      pendingWord_ = word;
      learnState_ = LearnState::kAwaitingModel;
      return 1;
    case LearnState::kAwaitingModel:
      if (found == nullptr) return 0;
      learnState_ = LearnState::kIdle;
      // The new word takes the flags of the entry that accepted the model.
      // Whether or not the table takes it (it may know the word already, or
      // be full), the model word itself was found and so is correct. An
      // engine that shares its table leaves it alone.
      if (ownTable_ != nullptr) {
        wordTable_->addWord(pendingWord_.c_str(), static_cast<int>(pendingWord_.size()),
                            found->flags(), found->flagCount);
      }
      pendingWord_.clear();
      return 1;
    case LearnState::kIdle:
      break;
  }
  return found != nullptr;
}

int SpellChecker::generateFor(const char* word, SuggestionList& out) {
  out.clear();
  int count = suggester_->generateSuggestions(word, out);
  if (count <= 0) out.clear();
  return count;
}

int SpellChecker::suggest(const char* word, SuggestionList& out) {
  out.clear();
  if (suggester_ == nullptr || std::strlen(word) >= static_cast<size_t>(kMaxWordLength)) {
    return 0;
  }
  char cleaned[kWordBufferSize];
  CaseKind kind;
  int trailingDots;
  if (classifyWord(*caseTable_, cleaned, word, &kind, &trailingDots) == 0) return 0;

  char lower[kWordBufferSize];
  std::strcpy(lower, cleaned);
  makeAllLower(*caseTable_, lower);

  int count = 0;
  switch (kind) {
    case NoCaps:
      return generateFor(cleaned, out);
    case InitialCap:
      count = generateFor(lower, out);
      if (count > 0) {
        for (std::string& s : out) makeInitialUpper(*caseTable_, s.data());
        return count;
      }
      if (count < 0) return count;
      return generateFor(cleaned, out);
    case AllCaps:
      count = generateFor(lower, out);
      if (count == 0) {
        makeInitialUpper(*caseTable_, lower);
        count = generateFor(lower, out);
      }
      for (std::string& s : out) makeAllUpper(*caseTable_, s.data());
      return count;
    case MixedCaps:
      count = generateFor(cleaned, out);
      if (count == 0) count = generateFor(lower, out);
      return count;
  }
  return 0;
}

}  // namespace lexorn
