#include "app/line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/text_kind.h"

namespace lexorn {
namespace {

const Charset* latin2() { return charsetFor("ISO8859-2"); }

// The pieces a reader cuts `text` into, and its problem at the end.
std::vector<std::string> pieces(const std::string& text, LineReader::Options options = {},
                                LineReader::Problem* problem = nullptr) {
  std::vector<std::string> out;
  // The stream reads straight from this copy, so the copy must outlive it. An empty text becomes
  // one NUL byte, consumed before the reader starts.
  std::string copy = text.empty() ? std::string(1, '\0') : text;
  std::FILE* file = fmemopen(copy.data(), text.size() + (text.empty() ? 1 : 0), "r");
  if (file == nullptr) return out;
  if (text.empty()) std::fgetc(file);  // fmemopen refuses an empty buffer
  LineReader reader(file, options);
  char piece[LineReader::kMaxPiece + 1];
  size_t length;
  while ((length = reader.next(piece)) > 0) out.emplace_back(piece, length);
  if (problem != nullptr) *problem = reader.problem();
  std::fclose(file);
  return out;
}

using Pieces = std::vector<std::string>;

TEST(LineReaderTest, LineEnds) {
  struct Case {
    const char* name;
    std::string text;
    Pieces out;
  } cases[] = {
      {"empty", "", {}},
      {"LF", "a\nb\n", {"a\n", "b\n"}},
      {"CR LF", "a\r\nb\r\n", {"a\r\n", "b\r\n"}},
      {"lone CR", "a\rb\r", {"a\r", "b\r"}},
      {"CR at the very end", "a\r", {"a\r"}},
      {"blank lines", "\n\r\n\r", {"\n", "\r\n", "\r"}},
      {"no final line end", "a\nb", {"a\n", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(pieces(c.text), c.out) << c.name;

  // A CR LF that the first read cuts in two is one line end.
  Pieces lines((kTextProbeSize - 2) / 2, "a\n");
  std::string text;
  for (const std::string& line : lines) text += line;
  ASSERT_EQ(text.size() + 2, kTextProbeSize);
  text += "b\r\nc\n";
  lines.insert(lines.end(), {"b\r\n", "c\n"});
  EXPECT_EQ(pieces(text), lines);
}

TEST(LineReaderTest, LongLinesAreCutBetweenWords) {
  const size_t max = LineReader::kMaxPiece;
  std::string words = std::string(max - 3, 'a') + " bcdef\n";
  // The limit falls between "bc" and "def", so the search goes back to the blank at offset 4091
  // and the piece ends after it, 4092 bytes long.
  EXPECT_EQ(pieces(words), (Pieces{std::string(max - 3, 'a') + " ", "bcdef\n"}));
  // The limit between two words: nothing to move.
  std::string between = std::string(max, 'a') + " b\n";
  EXPECT_EQ(pieces(between), (Pieces{std::string(max, 'a'), " b\n"}));
  // One word longer than a piece.
  std::string word(max + 5, 'a');
  EXPECT_EQ(pieces(word), (Pieces{std::string(max, 'a'), "aaaaa"}));
  // A CR LF that straddles the limit ends the line all the same.
  std::string straddle = std::string(max - 1, ' ') + "\r\nx";
  // The CR is at offset 4093, so CR LF would make 4095 bytes, one more than a piece holds. The LF
  // is left over and comes out as a piece of its own.
  EXPECT_EQ(pieces(straddle), (Pieces{std::string(max - 1, ' ') + "\r", "\n", "x"}));
}

TEST(LineReaderTest, Utf8LongLines) {
  const size_t max = LineReader::kMaxPiece;
  LineReader::Options options;
  options.charset = latin2();
  // In UTF-8, 0x94 is a continuation byte, not the Windows-1250 quote that
  // cuts words: "ő" (C5 91) and "Ŕ" (C5 94) are letters.
  std::string text = std::string(max - 6, ' ') + "x\xC5\x94\xC5\x94yz\n";
  // The limit falls between y and z. Going back, the UTF-8 reading passes over both 0x94 bytes and
  // stops at the last blank, 4088 bytes in; the 8-bit reading stops right after the second 0x94,
  // at 4093.
  EXPECT_EQ(pieces(text, options),
            (Pieces{std::string(max - 6, ' '), "x\xC5\x94\xC5\x94yz\n"}));
  // Without the encoding every line is 8-bit, and 0x94 cuts.
  EXPECT_EQ(pieces(text), (Pieces{std::string(max - 6, ' ') + "x\xC5\x94\xC5\x94",
                                  "yz\n"}));
}

std::string utf16(const std::u16string& text, bool little) {
  std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
  for (char16_t unit : text) {
    char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
    bytes += little ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

TEST(LineReaderTest, Utf16IsDecoded) {
  for (bool little : {true, false}) {
    // U+1F600 arrives as the pair D83D DE00: 0x10000 + (0x3D << 10) + 0x200 gives it back.
    EXPECT_EQ(pieces(utf16(u"\u0151r\r\n\U0001F600\n", little)),
              (Pieces{"\xC5\x91r\r\n", "\xF0\x9F\x98\x80\n"}))
        << little;
    // A lone surrogate and an odd last byte become U+FFFD.
    std::string broken = utf16(u"a\xD800" u"b", little) + "x";
    // The high surrogate is given up only when "b" follows it, and the "x" only when the text ends
    // with no second byte for it.
    EXPECT_EQ(pieces(broken), (Pieces{"a\xEF\xBF\xBD" "b\xEF\xBF\xBD"})) << little;
  }
  // Longer than one read: characters are decoded across reads.
  std::u16string many;
  // Each line takes 10 bytes of UTF-16, about 300,000 in all, while a read after the first takes
  // at most 32 KiB. As 32,768 is no multiple of 10, successive full reads end at different places
  // within a line.
  for (int i = 0; i < 30000; ++i) many += u"\u00E9\U0001F600 \n";
  Pieces decoded = pieces(utf16(many, true));
  ASSERT_EQ(decoded.size(), 30000u);
  for (const std::string& piece : decoded) ASSERT_EQ(piece, "\xC3\xA9\xF0\x9F\x98\x80 \n");
}

TEST(LineReaderTest, RefusedAndFailedTexts) {
  LineReader::Problem problem;
  EXPECT_EQ(pieces(std::string("ab\0c\n", 5), {}, &problem), Pieces{});
  EXPECT_EQ(problem, LineReader::Problem::kNotText);
  LineReader::Options accept;
  accept.acceptBinary = true;
  EXPECT_EQ(pieces(std::string("ab\0c\n", 5), accept, &problem),
            Pieces{std::string("ab\0c\n", 5)});
  EXPECT_EQ(problem, LineReader::Problem::kNone);
  EXPECT_EQ(pieces(std::string("a\0b\0c\0d\0", 8), {}, &problem), Pieces{});
  EXPECT_EQ(problem, LineReader::Problem::kUtf16WithoutMark);

  // On Linux a directory can be opened for reading but not read, which gives a real read error. No
  // bytes arrive, and an empty probe counts as text, so the error stays the reported problem.
  std::FILE* directory = std::fopen(".", "r");
  ASSERT_NE(directory, nullptr);
  LineReader reader(directory);
  char piece[LineReader::kMaxPiece + 1];
  EXPECT_EQ(reader.next(piece), 0u);
  EXPECT_EQ(reader.problem(), LineReader::Problem::kReadError);
  std::fclose(directory);
}

// The last two cases fix the threshold for control characters: three in four bytes are binary, two
// in four are still text.
TEST(TextKindTest, Classifies) {
  struct Case {
    const char* name;
    std::string bytes;
    TextKind kind;
  } cases[] = {
      {"empty", "", TextKind::kText},
      {"8-bit", "\xE1rv\xEDzt\xFBr\xF5 t\xFck\xF6rf\xFar\xF3g\xE9p\n", TextKind::kText},
      {"tabs, form feeds, escapes", "a\tb\fc\x1B[0m\r\n", TextKind::kText},
      {"UTF-16LE mark", "\xFF\xFE" "a\0", TextKind::kUtf16Le},
      {"UTF-16BE mark", "\xFE\xFF\0a", TextKind::kUtf16Be},
      {"UTF-16LE unmarked with \xC5\x91", std::string("a\0l\0m\0Q\x01" "b\0", 10),
       TextKind::kUtf16WithoutMark},
      {"UTF-16BE unmarked", std::string("\0a\0l\0m\0a", 8), TextKind::kUtf16WithoutMark},
      {"a NUL", std::string("alma\0fa", 7), TextKind::kBinary},
      {"mostly controls", "\x01\x02\x03x", TextKind::kBinary},
      {"half controls", "\x01\x02xy", TextKind::kText},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(classifyText(c.bytes.data(), c.bytes.size()), c.kind) << c.name;
  }
}

}  // namespace
}  // namespace lexorn
