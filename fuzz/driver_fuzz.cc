// Feeds arbitrary bytes to the driver as a text: reading in pieces (with
// the UTF-8 boundary rule), cutting into tokens, hyphen joining, UTF-8
// conversion, checking, suggesting and writing, against a small fixed
// dictionary.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/text_checker.h"
#include "app/line_reader.h"
#include "app/seen_words.h"
#include "engine/spell_checker.h"
#include "fuzz/fuzz_check.h"
#include "tools/archive_writer.h"

namespace {

lexorn::SpellChecker* makeChecker() {
  const char* folder = std::getenv("TMPDIR");
  std::string path = std::string(folder != nullptr ? folder : "/tmp") + "/lexorn_driver_fuzz_" +
                     std::to_string(getpid()) + ".arc";
  std::string error;
  const char* aff =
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
  const char* dic = "6\nalma/AYB\nfa/Y\nk\xE9p/A\nk\xF6rte/AY\ne-mail\nQoX\n";
  const bool written =
      lexorn::writeArchiveFile(path, {{"hu.aff", aff}, {"hu.dic", dic}}, &error);
  if (!written) std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), error.c_str());
  FUZZ_CHECK(written);
  auto* checker = new lexorn::SpellChecker(path.c_str());
  std::remove(path.c_str());
  return checker;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static lexorn::SpellChecker* checker = makeChecker();
  static std::FILE* sink = std::fopen("/dev/null", "w");
  std::FILE* text = fmemopen(const_cast<uint8_t*>(data), size, "r");
  if (text == nullptr) return 0;  // fmemopen refuses an empty buffer
  lexorn::SeenWords seen;
  lexorn::TextChecker textChecker(*checker, seen, sink);
  lexorn::LineReader::Options options;
  options.charset = lexorn::charsetFor(checker->encodingName().c_str());
  options.acceptBinary = true;  // the scanner sees every input
  lexorn::LineReader reader(text, options);
  char piece[lexorn::LineReader::kMaxPiece + 1];
  size_t length;
  while ((length = reader.next(piece)) > 0) textChecker.processLine(piece, length);
  std::fclose(text);
  return 0;
}
