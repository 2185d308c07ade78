#ifndef LEXORN_ENGINE_SUGGESTER_FIXTURE_H_
#define LEXORN_ENGINE_SUGGESTER_FIXTURE_H_

// Test helpers: a Suggester over a small dictionary built from affix text and
// a list of words, the way the checker builds one from its archive, and a
// table runner that compares the whole suggestion list for each case.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "affix/affix_rules.h"
#include "dictionary/word_table.h"
#include "engine/suggester.h"
#include "gtest/gtest.h"

namespace lexorn {

class SuggesterFixture {
 public:
  // `words` are word-list lines ("word" or "word/flags").
  SuggesterFixture(std::string_view affixText,
                   const std::vector<std::string>& words) {
    std::string list = std::to_string(words.size()) + "\n";
    for (const std::string& word : words) list += word + "\n";
    table_.loadFromText(list);
    rules_ = std::make_unique<AffixRules>(affixText, &table_, "fixture.aff");
    std::optional<std::string> tryChars = rules_->getTry();
    suggester_ = std::make_unique<Suggester>(
        tryChars ? tryChars->c_str() : nullptr, kMaxSuggestions, rules_.get());
  }

  Suggester& suggester() { return *suggester_; }
  AffixRules& rules() { return *rules_; }
  WordTable& table() { return table_; }

  // The suggestions for `word`. A failed run gives {"<-1>"}, a count that
  // disagrees with the list {"<count N>"}, so both show in a comparison.
  SuggestionList suggest(const std::string& word) {
    SuggestionList list;
    const int count = suggester_->generateSuggestions(word.c_str(), list);
    if (count < 0) return {"<-1>"};
    if (static_cast<size_t>(count) != list.size()) {
      return {"<count " + std::to_string(count) + ">"};
    }
    return list;
  }

 private:
  WordTable table_;
  std::unique_ptr<AffixRules> rules_;
  std::unique_ptr<Suggester> suggester_;
};

// One fixture dictionary, one misspelt word and the full list it must give.
struct SuggestionCase {
  const char* name;
  const char* affix;
  std::vector<std::string> words;
  std::string word;
  SuggestionList expected;
};

inline void expectSuggestions(const std::vector<SuggestionCase>& cases) {
  for (const SuggestionCase& c : cases) {
    SCOPED_TRACE(c.name);
    SuggesterFixture fixture(c.affix, c.words);
    EXPECT_EQ(fixture.suggest(c.word), c.expected);
  }
}

}  // namespace lexorn

#endif  // LEXORN_ENGINE_SUGGESTER_FIXTURE_H_
