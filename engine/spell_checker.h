#ifndef LEXORN_ENGINE_SPELL_CHECKER_H_
#define LEXORN_ENGINE_SPELL_CHECKER_H_

#include <memory>
#include <string>
#include <string_view>

#include "dictionary/word_entry.h"
#include "engine/case_table.h"
#include "engine/suggester.h"
#include "util/word_limits.h"

namespace lexorn {

class AffixRules;
class WordTable;

// The one object through which the program uses the dictionary. It builds
// and owns the word table, the affix rules and the suggester, picks the case
// table that the affix file's SET line names, decides whether a word is
// correct (checkWord) and lists corrections for a rejected word (suggest).
//
// A text can teach it words: "QoX", then a new word, then a known model
// word adds the new word with the model's affix flags for the rest of the
// run.
//
// Not re-entrant: lookups record their last matched affixes inside the
// affix rules, and checkWord moves the learning directive's state. To make
// suggestions on other threads, each thread takes an engine of its own
// built with the sharing constructor: its own affix searcher and suggester
// over this checker's word table and affix tables, which it shares and
// which nobody may change while they run.
class SpellChecker {
 public:
  // Words of this many bytes or more are rejected without a lookup and get
  // no suggestions; every working buffer holds kWordBufferSize bytes.
  static constexpr int kMaxWordLength = kMaxCheckedWordLength;
  static constexpr int kWordBufferSize = lexorn::kWordBufferSize;
  static constexpr int kMaxSuggestions = lexorn::kMaxSuggestions;

  // Loads "hu.dic" and "hu.aff" from the archive appended to `archivePath`
  // (empty: the running executable). Load failures are reported on stderr
  // by the loaders; the checker then works with what was loaded.
  explicit SpellChecker(const char* archivePath = "");

  // An engine that shares `base`'s word table (and so every word `base`
  // learns) and its read-only affix tables, with a last-match state, caches
  // and suggester of its own. Use it for suggest() only: it must not learn,
  // since the table is not its own. `base` must outlive it.
  explicit SpellChecker(SpellChecker& base);

  ~SpellChecker();
  SpellChecker(const SpellChecker&) = delete;
  SpellChecker& operator=(const SpellChecker&) = delete;

  // 1 when `word` is accepted, 0 when it is rejected.
  int checkWord(const char* word);

  // The entry that accepts `word` as it stands: the word itself, its root,
  // or the last part of a compound; nullptr when none does.
  const WordEntry* lookupWord(const char* word);

  // Suggestions for a rejected word, in the case of the word. Returns the
  // count (0 to kMaxSuggestions) with `out` holding the list, or -1 when
  // memory ran out; `out` is empty whenever the count is not positive.
  int suggest(const char* word, SuggestionList& out);

  // True when the next checkWord() may add a word to the table: a learning
  // directive waits for its model word. Whoever shares the table must stop
  // reading it first.
  bool mayLearn() const { return learnState_ == LearnState::kAwaitingModel; }

  // True when the next checkWord() takes its word as a learning
  // directive's new word (and accepts it).
  bool awaitsNewWord() const { return learnState_ == LearnState::kAwaitingNewWord; }

  // Test hook: with shortcuts off, every form of a word is searched in turn
  // until one is accepted, even when a later form is listed as it stands.
  // Results are the same either way.
  void setShortcutsForTesting(bool enabled) { shortcutsEnabled_ = enabled; }

  // The SET name of the affix file ("ISO8859-1" when it has none).
  const std::string& encodingName() const { return encodingName_; }
  const CaseTable& caseTable() const { return *caseTable_; }

  // The loaded parts, for queries that explain a verdict and for adding
  // words of a personal list; nullptr when none was built.
  AffixRules* affixRules() { return affixRules_.get(); }
  WordTable* wordTable() { return wordTable_; }

 private:
  // The rest of construction, once the affix rules are there.
  void finishBuilding();
  // The table's entry for `word` as written, or nullptr also when the entry
  // is a forbidden word; *listed tells whether the table holds the word.
  const WordEntry* tableEntry(const char* word, bool* listed);
  // True when one of the forms that lookupCaseForms() tries is a table
  // entry as it stands (not a forbidden one).
  bool listsCaseForm(const char* cleaned, int length, CaseKind kind, int trailingDots);
  int lookupCaseForms(const char* cleaned, int length, CaseKind kind, int trailingDots,
                      const WordEntry** result);
  int generateFor(const char* word, SuggestionList& out);

  std::unique_ptr<WordTable> ownTable_;  // none in a sharing engine
  WordTable* wordTable_ = nullptr;       // ownTable_, or the shared table
  std::unique_ptr<AffixRules> affixRules_;
  std::unique_ptr<Suggester> suggester_;
  std::string encodingName_;
  const CaseTable* caseTable_ = nullptr;
  std::string archivePath_;
  bool shortcutsEnabled_ = true;

  // Where the learning directive stands.
  enum class LearnState {
    kIdle,             // no directive seen
    kAwaitingNewWord,  // "QoX" seen: the next word is the new word
    kAwaitingModel,    // the new word held: the next known word is its model
  };
  LearnState learnState_ = LearnState::kIdle;
  std::string pendingWord_;
};

}  // namespace lexorn

#endif  // LEXORN_ENGINE_SPELL_CHECKER_H_
