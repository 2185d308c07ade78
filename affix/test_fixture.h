#ifndef LEXORN_AFFIX_TEST_FIXTURE_H_
#define LEXORN_AFFIX_TEST_FIXTURE_H_

// Builds a small word table and affix rules from text, for the tests of
// this directory.

#include <memory>
#include <string>
#include <string_view>

#include "affix/affix_rules.h"
#include "dictionary/word_table.h"
#include "gtest/gtest.h"

namespace lexorn {

class AffixFixture {
 public:
  // `words`: one "word" or "word/flags" per line, without the count line.
  // Any message the affix text prints is kept in `messages`.
  AffixFixture(std::string_view affixText, std::string_view words) {
    std::string list = "100\n" + std::string(words);
    table_.loadFromText(list);
    testing::internal::CaptureStderr();
    rules_ = std::make_unique<AffixRules>(affixText, &table_, "test.aff");
    messages = testing::internal::GetCapturedStderr();
  }

  AffixRules& rules() { return *rules_; }
  WordTable& table() { return table_; }

  // The word of the entry that accepts `word` through affix stripping, or
  // "-" when none does.
  std::string strip(const std::string& word) {
    return wordOf(rules_->stripAffixes(word.c_str(), static_cast<int>(word.size())));
  }

  // The same for compound analysis as the checker calls it.
  std::string compound(const std::string& word, int maxWordCount = 100) {
    return wordOf(rules_->analyseCompound(word.c_str(), static_cast<int>(word.size()),
                                          rules_->getCompoundFlag(), 0, 0, maxWordCount));
  }

  static std::string wordOf(const WordEntry* entry) {
    return entry == nullptr ? "-" : std::string(entry->word);
  }

  std::string messages;

 private:
  WordTable table_;
  std::unique_ptr<AffixRules> rules_;
};

}  // namespace lexorn

#endif  // LEXORN_AFFIX_TEST_FIXTURE_H_
