#ifndef LEXORN_APP_CHECKER_FIXTURE_H_
#define LEXORN_APP_CHECKER_FIXTURE_H_

// Test helper: a SpellChecker over the small fixture dictionary of the
// mode tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/spell_checker.h"
#include "engine/test_checker.h"

namespace lexorn {

inline std::unique_ptr<SpellChecker> makeFixtureChecker(const std::string& aff,
                                                        const std::string& dic) {
  return makeTestChecker(aff, dic);
}

// ISO8859-2, a suffix, a prefix and compounds: enough for every answer.
inline constexpr char kFixtureAff[] =
    "SET ISO8859-2\n"
    "TRY \xE1" "ao\n"
    "COMPOUNDFLAG Y\n"
    "COMPOUNDMIN 2\n"
    "SFX A Y 1\n"
    "SFX A 0 k .\n";
inline constexpr char kFixtureDic[] =
    "6\n"
    "alma/AY\n"
    "fa/Y\n"
    "h\xE1z/A\n"
    "k\xF6rte/A\n"
    "e-mail\n"
    "szilva\n";

}  // namespace lexorn

#endif  // LEXORN_APP_CHECKER_FIXTURE_H_
