// Checks and suggests for arbitrary words against a small fixed dictionary
// that has every kind of rule the suggester consults: TRY characters, an
// overlapping REP table, an ACCENT pair with several counterparts for one
// letter, prefixes and suffixes with cross products, compounds.
//
// Input: the word is the bytes up to the first NUL (any length; only 1 to 99
// bytes get suggestions). A byte after that NUL, when present, is an
// allocation budget: the run fails at that allocation, so the out-of-memory
// path is fuzzed as well.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "affix/affix_rules.h"
#include "dictionary/word_table.h"
#include "engine/suggester.h"
#include "fuzz/fuzz_check.h"
#include "util/alloc_hook.h"

namespace {

using lexorn::AffixRules;
using lexorn::SuggestionList;
using lexorn::Suggester;
using lexorn::WordTable;

constexpr char kAffix[] =
    "SET ISO8859-2\n"
    "TRY esaoltnkz-\xE1\xE9\n"
    "COMPOUNDMIN 2\n"
    "COMPOUNDFLAG Y\n"
    "COMPOUNDWORD 2 y\n"
    "COMPOUNDSYLLABLE 6 aeiou\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB\n"
    "SYLLABLENUM klmc\n"
    "FORBIDDENWORD X\n"
    "ACCENT \xE1\xE9\xF3\xF6\xF5\xFA\xFC\xFB aeooouuu\n"
    "REP 6\n"
    "REP ss s\n"
    "REP s ss\n"
    "REP ly j\n"
    "REP j ly\n"
    "REP a aa\n"
    "REP sss ss\n"
    "PFX P Y 2\n"
    "PFX P 0 meg .\n"
    "PFX P 0 le [^l]\n"
    "SFX S Y 3\n"
    "SFX S 0 ok [^aeiou]\n"
    "SFX S 0 k [aeiou]\n"
    "SFX S a \xE1k a\n"
    "SFX c N 1\n"
    "SFX c 0 nak .\n";

constexpr char kWords[] =
    "16\n"
    "alma/SYc\n"
    "fa/SYI\n"
    "h\xE1z/SYk\n"
    "kert/SYy\n"
    "ad/PS\n"
    "lap/SPY\n"
    "sas/S\n"
    "ssz/Y\n"
    "hely/SY\n"
    "baj/S\n"
    "rossz/X\n"
    "\xF6r\xF6m/SY\n"
    "a\n"
    "aa/Y\n"
    "l\xE9ny/SY\n"
    "gyeng\xE9" "d/S\n";

struct Engine {
  WordTable table;
  std::optional<AffixRules> rules;
  std::optional<Suggester> suggester;
  Engine() {
    table.loadFromText(kWords);
    rules.emplace(std::string_view(kAffix), &table, "fuzz.aff");
    std::optional<std::string> tryChars = rules->getTry();
    suggester.emplace(tryChars ? tryChars->c_str() : nullptr, 15, &*rules);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Engine* engine = new Engine();  // built once, kept for the process

  const char* bytes = reinterpret_cast<const char*>(data);
  const size_t wordLength = strnlen(bytes, size);
  const std::string word(bytes, wordLength);
  const bool failMemory = wordLength + 1 < size;

  engine->suggester->checkCandidate(word.c_str(),
                                    static_cast<int>(word.size()));

  if (failMemory) lexorn::failAllocationsAfter(data[wordLength + 1]);
  SuggestionList list = {"stale"};
  const int count = engine->suggester->generateSuggestions(word.c_str(), list);
  lexorn::failAllocationsAfter(-1);

  if (count == -1) {
    FUZZ_CHECK(list.empty());
    return 0;
  }
  FUZZ_CHECK(count >= 0 && count <= 15);
  FUZZ_CHECK(list.size() == static_cast<size_t>(count));
  if (word.empty() || word.size() > 99) FUZZ_CHECK(count == 0);
  for (const std::string& suggestion : list) {
    // Candidates have at most 100 bytes: a 99-byte word plus one insertion
    // or separator. No REP row here lengthens a word by more than one byte.
    FUZZ_CHECK(!suggestion.empty() && suggestion.size() <= 100);
    FUZZ_CHECK(suggestion.size() <= word.size() + 1);
  }
  return 0;
}
