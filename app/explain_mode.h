#ifndef LEXORN_APP_EXPLAIN_MODE_H_
#define LEXORN_APP_EXPLAIN_MODE_H_

// `lexorn --explain WORD...`: one line for each word, saying whether it is
// accepted and how:
//   WORD: table entry ENTRY
//   WORD: affixed, stem STEM
//   WORD: compound PART + PART [+ PART...]
//   WORD: rejected
//   WORD: nothing to check
// ENTRY is the form found in the table (lower-cased for a capitalised
// word). A word given in UTF-8 is answered in UTF-8. Exit status 0 when
// every word is accepted, 1 when one is not.

#include <cstdio>
#include <string>

#include "app/options.h"
#include "engine/spell_checker.h"

namespace lexorn {

// The line for one word in the dictionary's encoding (without its line end).
std::string explainLine(SpellChecker& checker, const std::string& word);

int runExplainMode(SpellChecker& checker, const Options& options, std::FILE* out);

}  // namespace lexorn

#endif  // LEXORN_APP_EXPLAIN_MODE_H_
