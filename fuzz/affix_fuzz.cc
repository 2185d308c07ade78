// Loads arbitrary bytes as an affix file, then runs the searches and the
// compound analysis on a few words against a small fixed word table.
//
// Input: the affix text is the bytes up to the first NUL (all of them
// without a NUL). The bytes after that NUL, when present, are further words
// to search, one per line, besides the fixed ones.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "affix/affix_rules.h"
#include "dictionary/word_table.h"
#include "fuzz/fuzz_check.h"

namespace {

using lexorn::AccentPair;
using lexorn::AffixRules;
using lexorn::ReplacementPair;
using lexorn::WordEntry;
using lexorn::WordTable;

// Flags of every letter, so that most rules find a stem to try.
constexpr char kWords[] =
    "20\n"
    "alma/ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz\n"
    "fa/YSI\n"
    "kert/YIy\n"
    "ad/PSY\n"
    "hely/SYk\n"
    "a/Y\n"
    "aa/Y\n"
    "ab/YF\n"
    "ba/YL\n"
    "szer/Y\n"
    "tasz/Y\n"
    "k\xE1r/Yklmc\n"
    "ssz/Y\n"
    "x\n"
    "rossz/!\n";

const char* const kFixedWords[] = {
    "", "a", "almak", "megalma", "kertalma", "fafa", "aaaaaaaab", "taszszer", "helyek",
    "abababababababababababababababx", "k\xE1rok", "ababa", "alma-fa", "rosszalma",
};

WordTable& table() {
  static WordTable* instance = [] {
    auto* t = new WordTable();
    t->loadFromText(kWords);
    return t;
  }();
  return *instance;
}

void search(AffixRules& rules, const std::string& word) {
  const char* text = word.c_str();
  const int length = static_cast<int>(word.size());
  const unsigned char flag = rules.getCompoundFlag() ? rules.getCompoundFlag() : 'Y';
  rules.findWord(text);
  rules.stripPrefixes(text, length, 0);
  rules.stripPrefixes(text, length, 1);
  rules.stripAffixes(text, length);
  rules.countSyllables(text, length);
  rules.replacementYieldsWord(text, length);
  // The checker and the suggester never analyse words of 100 bytes or more.
  if (length < 100) {
    rules.analyseCompound(text, length, flag, 0, 0, 100);
    rules.analyseCompound(text, length, flag, 0, 0, 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t nul = input.find('\0');
  std::string_view affixText = input.substr(0, nul);

  AffixRules rules(affixText, &table(), "fuzz.aff");

  // What the suggester relies on, whatever the load did.
  if (const AccentPair* accent = rules.getAccentPair()) {
    FUZZ_CHECK(accent->accented.size() == accent->plain.size());
  }
  if (const ReplacementPair* rows = rules.getReplacements()) {
    for (int k = 0; k < rules.getReplacementCount(); ++k) {
      FUZZ_CHECK(!rows[k].from.empty() && !rows[k].to.empty());
    }
  }
  FUZZ_CHECK(rules.compoundMin() >= 1 && rules.compoundMin() <= 50);
  rules.getTry();
  FUZZ_CHECK(!rules.getEncoding().empty());

  for (const char* word : kFixedWords) search(rules, word);
  if (nul != std::string_view::npos) {
    std::string_view rest = input.substr(nul + 1);
    while (!rest.empty()) {
      size_t end = rest.find('\n');
      std::string_view line = rest.substr(0, end);
      search(rules, std::string(line.substr(0, line.find('\0'))));
      if (end == std::string_view::npos) break;
      rest = rest.substr(end + 1);
    }
  }
  return 0;
}
