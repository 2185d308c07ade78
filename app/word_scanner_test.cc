/*
 * Checks how WordScanner splits text into words and joins a word hyphenated over a line end.
 * scan() feeds the pieces of a case in order to one scanner, whose sink records the words with
 * their hyphens, line and column for comparison with the expected list. The scanner keeps state
 * between pieces, so where a case cuts its text matters as much as the text itself.
 */
#include "app/word_scanner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/charset.h"
#include "engine/text_conversion.h"

namespace lexorn {
namespace {

const Charset& latin2() { return *charsetFor("ISO8859-2"); }

// A word as the sink saw it; a word from a UTF-8 line is written back to
// UTF-8 with its substitutions, as the modes print it.
struct Word {
  std::string text;
  // 0 for a joined word, whose hyphen now stands inside the text: "alma-" and "fa" give "alma-fa"
  // with 0, while a suspended "ab--" has 2.
  size_t trailingHyphens;
  unsigned long line;
  size_t column;
  bool operator==(const Word& other) const {
    return text == other.text && trailingHyphens == other.trailingHyphens &&
           line == other.line && column == other.column;
  }
};

std::ostream& operator<<(std::ostream& out, const Word& word) {
  return out << "{\"" << word.text << "\", " << word.trailingHyphens << ", " << word.line
             << ", " << word.column << "}";
}

using Words = std::vector<Word>;

// The words of `pieces`, fed one after the other as LineReader gives them.
Words scan(const std::vector<std::string>& pieces, WordScanner::Options options = {}) {
  Words words;
  WordScanner scanner(latin2(), options, [&words](ScannedWord& scanned) {
    Word word{scanned.word, scanned.trailingHyphens, scanned.line, scanned.column};
    // The flag covers the whole word: when a UTF-8 half is joined to an 8-bit half, the byte E9 of
    // the second half also comes out as C3 A9.
    if (scanned.utf8) convertWordToUtf8(latin2(), scanned.word, *scanned.substitutions, &word.text);
    words.push_back(word);
  });
  // The loop variable is a copy, so feed() gets a writable buffer that is gone before the next
  // piece; a pending half cannot rest on it.
  for (std::string piece : pieces) scanner.feed(piece.data(), piece.size());
  return words;
}

struct ScanCase {
  const char* name;
  std::vector<std::string> pieces;
  Words words;
};

TEST(WordScannerTest, HyphenJoin) {
  const ScanCase cases[] = {
      {"suspended on its line", {"kis- vagy nagy\n"},
       {{"kis-", 1, 1, 0}, {"vagy", 0, 1, 5}, {"nagy", 0, 1, 10}}},
      {"suspended before a skipped token", {"alma- 1949 -x fa\n"},
       {{"alma-", 1, 1, 0}, {"fa", 0, 1, 14}}},
      {"several hyphens", {"ab--, cd\n"}, {{"ab--", 2, 1, 0}, {"cd", 0, 1, 6}}},
      {"joined across LF", {"alma-\n", "fa ok\n"}, {{"alma-fa", 0, 1, 0}, {"ok", 0, 2, 3}}},
      {"joined across CR LF", {"alma-\r\n", "fa\n"}, {{"alma-fa", 0, 1, 0}}},
      {"joined across a lone CR", {"alma-\r", "fa\n"}, {{"alma-fa", 0, 1, 0}}},
      {"waits across blank lines and skipped tokens", {"x alma-\n", "\n", "1949 -x fa\n"},
       {{"x", 0, 1, 0}, {"alma-fa", 0, 1, 2}}},
      {"the later of two is joined", {"a- b-\n", "c\n"}, {{"a-", 1, 1, 0}, {"b-c", 0, 1, 3}}},
      {"cut line: the next piece is the same line", {"alma- ", "fa\n"},
       {{"alma-", 1, 1, 0}, {"fa", 0, 1, 6}}},
      {"cut line: columns go on", {"abc ", "def\n", "gh\n"},
       {{"abc", 0, 1, 0}, {"def", 0, 1, 4}, {"gh", 0, 2, 0}}},
      {"a NUL ends the text of its line", {std::string("ab\0cd\n", 6), "ef\n"},
       {{"ab", 0, 1, 0}, {"ef", 0, 2, 0}}},
      {"pending at the end of the text", {"alma-\n"}, {}},
  };
  for (const ScanCase& c : cases) EXPECT_EQ(scan(c.pieces), c.words) << c.name;

  WordScanner::Options apart;
  apart.joinAcrossLines = false;
  EXPECT_EQ(scan({"alma-\n", "fa\n"}, apart), (Words{{"alma-", 1, 1, 0}, {"fa", 0, 2, 0}}));
}

TEST(WordScannerTest, ResetForgetsThePendingWord) {
  Words words;
  WordScanner scanner(latin2(), {}, [&words](ScannedWord& scanned) {
    words.push_back({scanned.word, scanned.trailingHyphens, scanned.line, scanned.column});
  });
  std::string first = "x alma-\n", second = "fa\n";
  scanner.feed(first.data(), first.size());
  scanner.reset();
  scanner.feed(second.data(), second.size());
  EXPECT_EQ(words, (Words{{"x", 0, 1, 0}, {"fa", 0, 1, 0}}));
}

TEST(WordScannerTest, Utf8Lines) {
  const ScanCase cases[] = {
      // Columns count characters, not bytes.
      {"columns", {"\xC3\xA1rt \xC3\xA9s\n"}, {{"\xC3\xA1rt", 0, 1, 0}, {"\xC3\xA9s", 0, 1, 4}}},
      {"columns of a cut line", {"\xC3\xA1rt ", "\xC3\xA9s\n"},
       {{"\xC3\xA1rt", 0, 1, 0}, {"\xC3\xA9s", 0, 1, 4}}},
      // The non-breaking hyphen joins like the hyphen-minus and is written
      // back as itself, in either half of a joined word.
      {"joined, substitution in the first half", {"alma\xE2\x80\x91\n", "fa\n"},
       {{"alma\xE2\x80\x91" "fa", 0, 1, 0}}},
      {"joined, substitution in the second half", {"alma-\n", "f\xC5\x91\xE2\x80\x91x\n"},
       {{"alma-f\xC5\x91\xE2\x80\x91x", 0, 1, 0}}},
      {"UTF-8 half and 8-bit half", {"k\xC3\xA9p-\n", "\xE9s\n"},
       {{"k\xC3\xA9p-\xC3\xA9s", 0, 1, 0}}},
      {"suspended", {"t\xC5\xB1z\xE2\x80\x91 \xC3\xA9s\n"},
       {{"t\xC5\xB1z\xE2\x80\x91", 1, 1, 0}, {"\xC3\xA9s", 0, 1, 5}}},
  };
  for (const ScanCase& c : cases) EXPECT_EQ(scan(c.pieces), c.words) << c.name;
}

// The rest of a cut word is dropped, not reported as a second word. The lengths suit a limit from
// 4001 to 4200: below that the subtraction would wrap, above it the 200 bytes of the second line
// would not reach the limit.
TEST(WordScannerTest, JoinedWordIsCutAtItsLimit) {
  const size_t limit = WordScanner::kMaxJoinedWord;
  const std::string first(4000, 'a');
  const Words words = scan({first + "-\n", std::string(200, 'b') + "\n"});
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].text, first + "-" + std::string(limit - first.size() - 1, 'b'));
}

}  // namespace
}  // namespace lexorn
