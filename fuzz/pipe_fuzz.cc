// Feeds arbitrary bytes to the pipe mode as lines of the protocol: the
// commands, session and personal words, saving, and the checking of text
// lines in each of the pipe's encodings, against a small fixed dictionary.
// Every text line must be answered with exactly one empty line at its end.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "app/personal_list.h"
#include "app/pipe_mode.h"
#include "engine/spell_checker.h"
#include "tools/archive_writer.h"

namespace {

std::string folder() {
  const char* tmp = std::getenv("TMPDIR");
  return std::string(tmp != nullptr ? tmp : "/tmp") + "/lexorn_pipe_fuzz_" +
         std::to_string(getpid());
}

const std::string& archivePath() {
  static const std::string path = [] {
    std::string p = folder() + ".arc";
    const char* aff =
        "SET ISO8859-2\n"
        "TRY aelmkt\xE1\xE9\n"
        "COMPOUNDFLAG Y\n"
        "COMPOUNDMIN 2\n"
        "SFX A Y 2\n"
        "SFX A 0 k .\n"
        "SFX A a \xE1t a\n"
        "PFX B Y 1\n"
        "PFX B 0 meg .\n";
    const char* dic = "6\nalma/AYB\nfa/Y\nk\xE9p/A\nk\xF6rte/AY\ne-mail\nQoX\n";
    std::string error;
    if (!lexorn::writeArchiveFile(p, {{"hu.aff", aff}, {"hu.dic", dic}}, &error)) std::abort();
    std::atexit([] { std::remove((folder() + ".arc").c_str()); });
    return p;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // A fresh checker each time: words that an input adds stay with it.
  lexorn::SpellChecker checker(archivePath().c_str());
  lexorn::PipeEncoding encoding = static_cast<lexorn::PipeEncoding>(data[0] % 3);
  std::string listPath = folder() + ".words";
  std::remove(listPath.c_str());
  lexorn::PersonalList list(listPath, *lexorn::charsetFor("ISO8859-2"));
  std::string warning;
  list.load(&warning);
  lexorn::PipeSession session(checker, (data[0] & 4) != 0 ? &list : nullptr, encoding);
  std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string out;
  std::string errors;
  while (!input.empty()) {
    size_t end = input.find('\n');
    std::string_view line = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    out.clear();
    bool text = session.handleLine(line, &out, &errors);
    if (text != (!out.empty() && out.back() == '\n' &&
                 (out.size() == 1 || out.compare(out.size() - 2, 2, "\n\n") == 0))) {
      std::abort();
    }
    if (!text && !out.empty()) std::abort();
  }
  std::remove(listPath.c_str());
  return 0;
}
