#ifndef LEXORN_APP_MODES_H_
#define LEXORN_APP_MODES_H_

#include <memory>

#include "app/options.h"
#include "app/personal_list.h"
#include "engine/spell_checker.h"

namespace lexorn {

// Reads the personal word list that the options name, if any, and teaches
// its words to the checker. A list that cannot be used is said on standard
// error (a line with "warning: ") and the run goes on without it; so is a
// model that is not a known word. Returns the list, or nullptr without one.
std::unique_ptr<PersonalList> loadPersonalList(SpellChecker& checker, const Options& options);

// Runs the pipe, list, report, explain or pipe-version mode; returns the
// exit status.
int runOtherMode(const Options& options);

}  // namespace lexorn

#endif  // LEXORN_APP_MODES_H_
