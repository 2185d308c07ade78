#ifndef LEXORN_FUZZ_FUZZ_FILES_H_
#define LEXORN_FUZZ_FUZZ_FILES_H_

// For fuzz targets: paths in the temporary folder, and the small fixed
// dictionary of the targets that run a whole SpellChecker, written as the
// archive the checker loads. (The tests' engine/test_checker.h needs the
// test framework, which a fuzz target does not link.)

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_check.h"
#include "tools/archive_writer.h"

namespace lexorn {

// A path in $TMPDIR (/tmp when unset or empty), unique to this process and
// `name`.
inline std::string fuzzTempPath(const std::string& name) {
  const char* folder = std::getenv("TMPDIR");
  const std::string base = folder != nullptr && folder[0] != '\0' ? folder : "/tmp";
  return base + "/lexorn_" + name + "_" + std::to_string(getpid());
}

// ISO8859-2 with TRY, ACCENT and REP for suggestions, a suffix, a prefix,
// compounds and the learning directive's word: every path of a check.
inline constexpr char kFuzzAff[] =
    "SET ISO8859-2\n"
    "TRY aelmkt\xE1\xE9\n"
    "ACCENT \xE1\xE9 ae\n"
    "REP 1\n"
    "REP ly j\n"
    "COMPOUNDFLAG Y\n"
    "COMPOUNDMIN 2\n"
    "SFX A Y 2\n"
    "SFX A 0 k .\n"
    "SFX A a \xE1t a\n"
    "PFX B Y 1\n"
    "PFX B 0 meg .\n";
inline constexpr char kFuzzDic[] = "6\nalma/AYB\nfa/Y\nk\xE9p/A\nk\xF6rte/AY\ne-mail\nQoX\n";

// The path of an archive holding kFuzzAff as hu.aff and kFuzzDic as
// hu.dic, written on the first call and removed at exit.
inline const std::string& fuzzArchivePath() {
  static const std::string path = [] {
    std::string p = fuzzTempPath("dictionary") + ".arc";
    std::string error;
    const bool written = writeArchiveFile(p, {{"hu.aff", kFuzzAff}, {"hu.dic", kFuzzDic}}, &error);
    if (!written) std::fprintf(stderr, "cannot write %s: %s\n", p.c_str(), error.c_str());
    FUZZ_CHECK(written);
    // Registered before `path` is made, so it runs after `path` is gone:
    // the handler names the file afresh.
    std::atexit([] { std::remove((fuzzTempPath("dictionary") + ".arc").c_str()); });
    return p;
  }();
  return path;
}

}  // namespace lexorn

#endif  // LEXORN_FUZZ_FUZZ_FILES_H_
