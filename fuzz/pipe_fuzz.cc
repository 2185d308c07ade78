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

#include "app/personal_list.h"
#include "app/pipe_mode.h"
#include "engine/spell_checker.h"
#include "fuzz/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // A fresh checker each time: words that an input adds stay with it.
  lexorn::SpellChecker checker(lexorn::fuzzArchivePath().c_str());
  lexorn::PipeEncoding encoding = static_cast<lexorn::PipeEncoding>(data[0] % 3);
  std::string listPath = lexorn::fuzzTempPath("pipe_fuzz") + ".words";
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
    const bool text = session.handleLine(line, &out, &errors);
    const bool endsInEmptyLine =
        !out.empty() && out.back() == '\n' &&
        (out.size() == 1 || out.compare(out.size() - 2, 2, "\n\n") == 0);
    FUZZ_CHECK(text == endsInEmptyLine);
    FUZZ_CHECK(text || out.empty());
  }
  std::remove(listPath.c_str());
  return 0;
}
