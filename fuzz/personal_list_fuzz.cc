// Feeds arbitrary bytes to the personal word list's reader. A list that
// reads must read back the same after it is written, in UTF-8 and in the
// dictionary's 8-bit encoding alike.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/personal_list.h"
#include "engine/charset.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const lexorn::Charset& charset = *lexorn::charsetFor("ISO8859-2");
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<lexorn::PersonalEntry> entries;
  bool utf8 = false;
  std::string problem;
  if (!lexorn::parsePersonalList(text, charset, &entries, &utf8, &problem)) {
    FUZZ_CHECK(!problem.empty() && entries.empty());
    return 0;
  }
  for (bool asUtf8 : {true, false}) {
    std::string written = lexorn::formatPersonalList(entries, charset, asUtf8);
    std::vector<lexorn::PersonalEntry> again;
    bool againUtf8 = false;
    const bool readBack = lexorn::parsePersonalList(written, charset, &again, &againUtf8, &problem);
    FUZZ_CHECK(readBack);
    // An 8-bit list that happens to be valid UTF-8 reads as UTF-8; only
    // compare what is read the way it was written.
    FUZZ_CHECK(againUtf8 != asUtf8 || again == entries);
  }
  return 0;
}
