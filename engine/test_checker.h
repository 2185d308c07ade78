#ifndef LEXORN_ENGINE_TEST_CHECKER_H_
#define LEXORN_ENGINE_TEST_CHECKER_H_

// For tests only: a SpellChecker over an affix file and a word list given
// as text. The checker loads its dictionary from an archive, as the program
// does, so the text is written to a temporary archive first; the archive is
// removed when the test program exits.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/spell_checker.h"
#include "tools/archive_writer.h"
#include "util/test_temp_files.h"

namespace lexorn {

inline std::unique_ptr<SpellChecker> makeTestChecker(const std::string& aff,
                                                     const std::string& dic) {
  static int serial = 0;
  const std::string path = testTempPath("checker_" + std::to_string(serial++));
  std::string error;
  EXPECT_TRUE(writeArchiveFile(path, {{"hu.aff", aff}, {"hu.dic", dic}}, &error)) << error;
  return std::make_unique<SpellChecker>(path.c_str());
}

}  // namespace lexorn

#endif  // LEXORN_ENGINE_TEST_CHECKER_H_
