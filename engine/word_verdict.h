#ifndef LEXORN_ENGINE_WORD_VERDICT_H_
#define LEXORN_ENGINE_WORD_VERDICT_H_

// Why the checker accepts a word: as a table entry, as a stem with affix
// rules applied, or as a compound. The query follows the checker's own
// order (the case forms of checkWord, then table, affixes, compound for
// each form) through the same searches, and never touches the in-text
// learning directive. Words accepted only through that directive, or
// through the hyphen test of the front end, are classified by the front
// end itself.

#include <string>
#include <vector>

#include "engine/spell_checker.h"

namespace lexorn {

struct WordVerdict {
  enum class Kind {
    kRejected,     // no form of the word is accepted
    kNothingToCheck,  // nothing is left once blanks and full stops go
    kTableEntry,   // `root` is the entry, the accepted form itself
    kAffixed,      // `root` is the stem that the affix rules derive it from
    kCompound,     // `root` is the entry of the last part; see `parts`
  };
  Kind kind = Kind::kRejected;
  std::string form;                // the case form that was accepted
  std::string root;                // in the dictionary's encoding
  std::vector<std::string> parts;  // compound parts of `form`, when asked
};

// Classifies `word` (in the dictionary's encoding). With `wantParts`, a
// compound is also cut into parts: the first split, in the analysis's
// order, whose parts are accepted as compound parts; the syllable and part
// limits and the seam rules are not counted again, so a rare word can show
// another split than the one that accepted it.
WordVerdict explainWord(SpellChecker& checker, const char* word, bool wantParts);

// A short name of the kind for messages: "rejected", "table entry", ...
const char* verdictKindName(WordVerdict::Kind kind);

}  // namespace lexorn

#endif  // LEXORN_ENGINE_WORD_VERDICT_H_
