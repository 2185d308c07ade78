#ifndef LEXORN_APP_CHECKER_FIXTURE_H_
#define LEXORN_APP_CHECKER_FIXTURE_H_

// Test helper: a SpellChecker over a small fixture dictionary, written to
// an archive in the test's temporary folder.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/spell_checker.h"
#include "tools/archive_writer.h"

namespace lexorn {

inline std::unique_ptr<SpellChecker> makeFixtureChecker(const std::string& aff,
                                                        const std::string& dic) {
  static int serial = 0;
  std::string path = testing::TempDir() + "lexorn_app_checker_" + std::to_string(serial++);
  std::string error;
  EXPECT_TRUE(writeArchiveFile(path, {{"hu.aff", aff}, {"hu.dic", dic}}, &error)) << error;
  return std::make_unique<SpellChecker>(path.c_str());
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
