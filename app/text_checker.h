#ifndef LEXORN_APP_TEXT_CHECKER_H_
#define LEXORN_APP_TEXT_CHECKER_H_

#include <cstddef>
#include <cstdio>
#include <memory>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/seen_words.h"
#include "app/suggestion_workers.h"
#include "engine/charset.h"
#include "engine/spell_checker.h"
#include "engine/text_conversion.h"

namespace lexorn {

// Cuts lines of a text into words and reports the misspelt ones.
//
// Tokens are the runs of bytes between word delimiters. Empty tokens,
// tokens with a digit and tokens that begin with a hyphen are skipped. A
// token that ends with a hyphen and is the last token of its line waits to
// be joined with the next word, a word hyphenated across the line end
// ("alma-" + "fa" is checked as "alma-fa"); one that another token follows
// on the same line is a word of its own, the first half of a pair such as
// "kis- és nagybetűk", accepted when the word without its trailing hyphens
// is. Every new word goes to the checker once; each rejected one is written
// as
//   word TAB suggestion ", " suggestion ", " ... LF
// unless it is only a hyphenated spelling of one of its suggestions.
//
// A line that reads as UTF-8 (readsAsUtf8) is converted to the
// dictionary's encoding before it is cut, and its words are written back in
// UTF-8; every other line is taken byte for byte.
//
// With more than one thread, the suggestions of rejected words are made on
// worker threads (started at the first rejected word, one fewer than the
// threads: the calling thread makes suggestions too while it waits for
// them) while the text is cut and checked on, and the reports are written
// in the order of the text, the same bytes as with one thread. A word waits
// for the earlier ones only when their outcome decides what happens to it:
// the form without hyphens of a hyphenated word still being suggested for
// waits up to that word (so does a repeat of the word itself when the
// checker would learn it), and a word that may complete a learning
// directive waits for all of them, since learning changes the table that
// the workers read.
class TextChecker {
 public:
  // Joined words are cut to this many bytes.
  static constexpr size_t kMaxJoinedWord = 4096;

  // `threads` 1 checks and suggests on the calling thread only.
  TextChecker(SpellChecker& checker, SeenWords& seen, std::FILE* out, int threads = 1);
  ~TextChecker();
  TextChecker(const TextChecker&) = delete;
  TextChecker& operator=(const TextChecker&) = delete;

  // Scans one piece of text of `length` bytes (NUL-terminated; it may be
  // cut up in place). A NUL byte ends the piece's text; a piece whose last
  // byte is a line feed or carriage return ends its line.
  void processLine(char* line, size_t length);

  // Writes every report still waiting for its suggestions; call it at the
  // end of the text. Nothing to do with one thread.
  void finish();

  // True once a write to the output has failed; writeError() is its errno.
  // Nothing more is written then.
  bool writeFailed() const { return writeError_ != 0; }
  int writeError() const { return writeError_; }

 private:
  // Where the words being cut come from, for writing them back.
  using Source = WordSource;

  void scanTokens(char* text, size_t length);
  void processToken(char* token, size_t length);
  void holdPending(const char* token, size_t length, size_t offset);
  void checkPendingAlone();
  void handleWord(char* word, const Source& source, size_t trailingHyphens = 0);
  void reportForeignWord(const char* word, const Source& source);
  void writeWord(const char* word, const Source& source, const SuggestionList& suggestions,
                 int count);
  void put(const char* text);

  // The same with worker threads: handleWord() that hands rejected words
  // to the workers, and the writing of the words they hand back.
  void handleWordInParallel(char* word, const Source& source, size_t trailingHyphens);
  void submit(RejectedWord word);
  void writeReady(bool wait);
  void writeUntilSettled(std::string_view word);
  void writeRejected(RejectedWord& word);
  void settle(const std::string& key);

  SpellChecker& checker_;
  SeenWords& seen_;
  std::FILE* out_;
  const Charset& charset_;

  // The line being cut, when it was converted from UTF-8.
  const char* lineStart_ = nullptr;
  bool lineIsUtf8 = false;
  Substitutions lineSubstitutions_;
  std::string converted_;

  // Lines are numbered as their ends pass; a pending word remembers its
  // line, so that the next token tells a line end from a suspended hyphen.
  unsigned long lineNumber_ = 0;
  char pendingHyphenWord_[kMaxJoinedWord + 1];
  Source pendingSource_;
  unsigned long pendingLine_ = 0;
  char joined_[kMaxJoinedWord + 1];
  Source wordSource_;
  std::string stripped_;
  SuggestionList suggestions_;
  std::string utf8_;
  int writeError_ = 0;

  int threads_ = 1;
  std::unique_ptr<SuggestionWorkers> workers_;  // from the first rejected word
  // The words whose place in the memory of seen words waits for a
  // hyphenated word being suggested for: the word as written and the word
  // without its hyphens (one of the two is remembered), with the number of
  // pending words for which each stands.
  struct BytesHash {
    using is_transparent = void;
    size_t operator()(std::string_view word) const {
      return std::hash<std::string_view>{}(word);
    }
  };
  std::unordered_map<std::string, int, BytesHash, std::equal_to<>> unsettled_;
};

// The program: `lexorn <text file>`, `lexorn -` for standard input,
// `lexorn --help`, `lexorn --version`. Returns the exit status.
int runLexorn(int argc, char** argv);

}  // namespace lexorn

#endif  // LEXORN_APP_TEXT_CHECKER_H_
