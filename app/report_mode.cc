#include "app/report_mode.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/text_source.h"
#include "app/word_judge.h"
#include "app/word_scanner.h"

namespace lexorn {

namespace {

// Remembers each word's answer, so that a word is checked once per run.
class CachedJudge {
 public:
  CachedJudge(SpellChecker& checker, bool suggestions) : judge_(checker), suggestions_(suggestions) {}

  // Null when the word is accepted, else its suggestions.
  const SuggestionList* rejection(const ScannedWord& word) {
    std::string key(word.word);
    key += '\0';
    // The count of trailing hyphens is part of the key as one digit, so the same bytes with 0 and
    // with 2 hyphens get separate answers; 12 hyphens are keyed as 9.
    key += static_cast<char>('0' + std::min<size_t>(word.trailingHyphens, 9));
    if (word.utf8) key += judge_.textOf(word);  // foreign characters share a byte
    auto found = answers_.find(key);
    if (found == answers_.end()) {
      Answer answer;
      answer.accepted = judge_.judge(word, suggestions_, &answer.suggestions);
      found = answers_.emplace(std::move(key), std::move(answer)).first;
    }
    // The map's elements keep their place when it grows, so the pointer holds as long as the cache
    // does. An empty list still means rejected.
    return found->second.accepted ? nullptr : &found->second.suggestions;
  }

  WordJudge& judge() { return judge_; }

 private:
  struct Answer {
    bool accepted = false;
    SuggestionList suggestions;
  };
  WordJudge judge_;
  bool suggestions_;
  std::unordered_map<std::string, Answer> answers_;
};

// Writes text, remembering the first failure.
class Output {
 public:
  explicit Output(std::FILE* out) : out_(out) {}
  void put(const std::string& text) {
    if (error_ == 0 && std::fwrite(text.data(), 1, text.size(), out_) != text.size()) {
      // Zero stands for no error in error_, so EIO fills in when the failed write left errno at 0.
      error_ = errno != 0 ? errno : EIO;
    }
  }
  // The exit status after a write error, or -1 when there was none.
  int finish() {
    // Buffered text may fail only when it is flushed, so a full disk can first show here.
    if (error_ == 0 && std::fflush(out_) != 0) error_ = errno != 0 ? errno : EIO;
    if (error_ == 0) return -1;
    std::fprintf(stderr, "lexorn: write error: %s\n", std::strerror(error_));
    return 2;
  }
  bool failed() const { return error_ != 0; }

 private:
  std::FILE* out_;
  int error_ = 0;
};

// Scans each named text, handing every word to `onWord` with the name it
// was read under. Stops after the text during which the output failed.
// Returns false when a text could not be read.
bool scanTexts(const std::vector<std::string>& names, CachedJudge& cache, const Options& options,
               const Output& output,
               const std::function<void(const std::string&, ScannedWord&)>& onWord) {
  bool allRead = true;
  for (const std::string& name : names) {
    WordScanner scanner(cache.judge().charset(), WordScanner::Options(),
                        [&](ScannedWord& word) { onWord(name, word); });
    if (scanTextFile(name, cache.judge().charset(), options.acceptBinary, scanner) !=
        SourceResult::kRead) {
      allRead = false;
    }
    if (output.failed()) break;
  }
  return allRead;
}

}  // namespace

int runReportMode(SpellChecker& checker, const Options& options, std::FILE* out) {
  CachedJudge cache(checker, options.suggestions);
  Output output(out);
  bool misspelt = false;
  const bool allRead = scanTexts(
      options.operands, cache, options, output, [&](const std::string& name, ScannedWord& word) {
        const SuggestionList* suggestions = cache.rejection(word);
        if (suggestions == nullptr) return;
        misspelt = true;
        std::string line = (name == "-" ? "<stdin>" : name) + ":" + std::to_string(word.line) +
                           ":" + std::to_string(word.column + 1) + ": " +
                           cache.judge().textOf(word);
        for (size_t i = 0; i < suggestions->size(); ++i) {
          line += i == 0 ? ": " : ", ";
          line += cache.judge().textOf((*suggestions)[i], word.utf8);
        }
        output.put(line + "\n");
      });
  int status = output.finish();
  if (status >= 0) return status;
  return !allRead ? 2 : misspelt ? 1 : 0;
}

int runListMode(SpellChecker& checker, const Options& options, std::FILE* out) {
  CachedJudge cache(checker, false);
  Output output(out);
  std::vector<std::string> names = options.operands;
  if (names.empty()) names.push_back("-");
  const bool allRead =
      scanTexts(names, cache, options, output, [&](const std::string&, ScannedWord& word) {
        if (cache.rejection(word) != nullptr) output.put(cache.judge().textOf(word) + "\n");
      });
  int status = output.finish();
  if (status >= 0) return status;
  return allRead ? 0 : 2;
}

}  // namespace lexorn
