#ifndef LEXORN_APP_PIPE_MODE_H_
#define LEXORN_APP_PIPE_MODE_H_

// The pipe mode (`lexorn -a`): the line protocol that editors such as
// Emacs (ispell.el, flyspell.el) speak to a checker on its standard input
// and output.
//
// After the dictionary has loaded, one banner line beginning "@(#) ".
// Then for each input line:
//   "^TEXT"   TEXT is checked (the caret keeps it from being a command);
//   "!"/"%"   terse mode on/off: terse mode prints no lines for accepted words;
//   "*WORD"   add WORD to the personal word list ("&WORD": lower-cased first);
//   "@WORD"   accept WORD for this session;
//   "#"       save the personal word list;
//   "+", "-", "~NAME", "$$..."  text-mode and other settings: ignored;
//   any other line starting with a command character is ignored, not echoed;
//   any other line is text.
// A text line gets a result line for every word, then an empty line, after
// which the output is flushed:
//   "*"                            accepted as a table entry
//   "+ ROOT"                       accepted through affixes from ROOT
//   "-"                            accepted as a compound
//   "& WORD COUNT OFFSET: s1, s2"  rejected, with COUNT suggestions
//   "# WORD OFFSET"                rejected, without suggestions
// OFFSET counts characters from the start of the line as received, from 0:
// the caret counts, which is where the clients expect the word.
// The word rules are the default mode's, line by line and without its
// memory: every query gets an answer.

#include <cstdio>
#include <string>
#include <string_view>

#include "app/options.h"
#include "app/personal_list.h"
#include "app/word_judge.h"
#include "app/word_scanner.h"

namespace lexorn {

// The version line of `lexorn -v` and the banner: a protocol version of
// the form the clients look for, then the program's own.
extern const char kPipeVersionLine[];

class PipeSession {
 public:
  // `personal` may be nullptr (then "*" and "&" accept for the session
  // and "#" saves nothing).
  PipeSession(SpellChecker& checker, PersonalList* personal, PipeEncoding encoding);
  PipeSession(const PipeSession&) = delete;
  PipeSession& operator=(const PipeSession&) = delete;

  // Handles one input line (without its line end); appends the answer to
  // *out. Returns true for a text line, whose answer ends in an empty line
  // (flush the output then).
  // Messages about the personal list go to *errors.
  bool handleLine(std::string_view line, std::string* out, std::string* errors);

  bool terse() const { return terse_; }

 private:
  void checkText(std::string_view text, size_t offsetBase, std::string* out);
  void answerWord(ScannedWord& word, size_t offsetBase, std::string* out);
  void addWord(std::string_view text, bool lowerCase, bool toList, std::string* errors);

  WordJudge judge_;
  PersonalList* personal_;
  PipeEncoding encoding_;
  bool terse_ = false;
  std::string piece_;
  SuggestionList suggestions_;
};

// Runs the pipe mode over `in` and `out` until the end of the input.
// Returns the exit status: 0, or 1 after a write error.
int runPipeMode(SpellChecker& checker, PersonalList* personal, PipeEncoding encoding,
                std::FILE* in, std::FILE* out);

}  // namespace lexorn

#endif  // LEXORN_APP_PIPE_MODE_H_
