#ifndef LEXORN_APP_REPORT_MODE_H_
#define LEXORN_APP_REPORT_MODE_H_

// The modes for scripts and editors that read a whole text:
//
// `lexorn --report FILE...`: one line per misspelt occurrence, in the
// diagnostic form of compilers that editors' error lists read:
//   FILE:LINE:COLUMN: WORD: s1, s2, s3
// LINE and COLUMN count from 1, COLUMN in characters; a word hyphenated
// across a line end stands where it starts; a word without suggestions (or
// with --no-suggestions) ends after WORD. Standard input is named "<stdin>".
// Exit status 0 when nothing is misspelt, 1 when something is, 2 when a
// file could not be read (its lines are still written).
//
// `lexorn -l [FILE...]`: every misspelt occurrence, one word a line, in the
// order of the text and in its encoding, with no suggestions (an editor
// looks each one up in its buffer, in turn). Exit status 0, or 2 when a file
// could not be read.
//
// A word is checked once per run: its later occurrences repeat the answer.

#include <cstdio>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/spell_checker.h"

namespace lexorn {

int runReportMode(SpellChecker& checker, const Options& options, std::FILE* out);
int runListMode(SpellChecker& checker, const Options& options, std::FILE* out);

}  // namespace lexorn

#endif  // LEXORN_APP_REPORT_MODE_H_
