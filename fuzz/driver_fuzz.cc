// Feeds arbitrary bytes to the driver as a text: reading in pieces (with
// the UTF-8 boundary rule), cutting into tokens, hyphen joining, UTF-8
// conversion, checking, suggesting and writing, against a small fixed
// dictionary.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/text_checker.h"
#include "app/line_reader.h"
#include "app/seen_words.h"
#include "engine/spell_checker.h"
#include "fuzz/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto* checker = new lexorn::SpellChecker(lexorn::fuzzArchivePath().c_str());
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
