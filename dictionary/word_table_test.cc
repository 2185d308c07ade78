#include "dictionary/word_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "archive/resource_archive.h"
#include "tools/archive_writer.h"
#include "util/strings.h"
#include "util/test_temp_files.h"
#include "util/test_random.h"

namespace lexorn {
namespace {

TEST(WordTableTest, SlotCountFromCountLine) {
  struct Case {
    const char* text;
    int slots;
  } cases[] = {
      {"0\n", 1005},      {"x\n", 1005},       {"1\n", 1007},
      {"2\n", 1007},      {"3\n", 1009},       {"  12\n", 1017},
      {"-2000\n", 1005},  // below -1005: counted as 0
      {"-1005\n", 1},
  };
  for (const Case& c : cases) {
    WordTable table;
    EXPECT_EQ(table.loadFromText(c.text), 0) << c.text;
    EXPECT_EQ(table.slotCount(), c.slots) << c.text;
  }
}

TEST(WordTableTest, EntriesAndFlags) {
  WordTable table;
  ASSERT_EQ(table.loadFromText("5\nalma/AB\nk\xF6rte\r\nszilva/\n/JX\n\nalma/C"), 0);

  const WordEntry* alma = table.lookup("alma");
  ASSERT_NE(alma, nullptr);
  EXPECT_STREQ(alma->flags(), "AB");  // the first of two equal words wins
  EXPECT_EQ(alma->flagCount, 2);
  EXPECT_EQ(alma->wordLength, 4);
  EXPECT_TRUE(alma->hasFlag('B'));
  EXPECT_FALSE(alma->hasFlag('C'));

  const WordEntry* korte = table.lookup("k\xF6rte");
  ASSERT_NE(korte, nullptr);
  EXPECT_EQ(korte->flags(), nullptr);  // no slash: no flags at all

  const WordEntry* szilva = table.lookup("szilva");
  ASSERT_NE(szilva, nullptr);
  ASSERT_NE(szilva->flags(), nullptr);  // a trailing slash: empty flags
  EXPECT_STREQ(szilva->flags(), "");
  EXPECT_EQ(szilva->flagCount, 0);

  // "/JX" and the empty line both store the empty word; the first one wins.
  const WordEntry* empty = table.lookup("");
  ASSERT_NE(empty, nullptr);
  EXPECT_STREQ(empty->flags(), "JX");

  EXPECT_EQ(table.lookup("Alma"), nullptr);
  EXPECT_EQ(table.lookup("alm"), nullptr);
}

TEST(WordTableTest, WordsWithOneWordHashStayApart) {
  // "\x61\xE9" and "\xE9" share their wordHash; the table tells them apart.
  WordTable table;
  ASSERT_EQ(table.loadFromText("2\n\xE9\n\x61\xE9/A\n"), 0);
  ASSERT_NE(table.lookup("\xE9"), nullptr);
  const WordEntry* second = table.lookup("\x61\xE9");
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(second->flags(), "A");
  EXPECT_EQ(table.lookup("\x62\xE9"), nullptr);
}

TEST(WordTableTest, LongLinesAreSkippedWhole) {
  std::string longWord(300, 'a');
  WordTable table;
  ASSERT_EQ(table.loadFromText("2\n" + longWord + "\nb\n"), 0);
  EXPECT_EQ(table.lookup(longWord.c_str()), nullptr);
  EXPECT_EQ(table.lookup(longWord.substr(0, 255).c_str()), nullptr);
  EXPECT_NE(table.lookup("b"), nullptr);
}

TEST(WordTableTest, FailedLoads) {
  WordTable table;
  EXPECT_EQ(table.loadFromText(""), 2);
  testing::internal::CaptureStderr();
  WordTable missing("hu.dic", "/nonexistent/lexorn-test-archive");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Hash Manager Error : 1\n");
  EXPECT_EQ(missing.slotCount(), 0);
  EXPECT_EQ(missing.lookup("alma"), nullptr);
  EXPECT_EQ(missing.addWord("alma", 4, nullptr, 0), 0);
}

TEST(WordTableTest, LoadsFromAnArchiveEntryInPlace) {
  // The list is cut inside the inflated entry, the last line (without a
  // line end) included, stored or compressed alike.
  const std::string list = "3\nalma/AB\r\nk\xF6rte\n/JX";
  for (int level : {0, 9}) {
    std::string path = testTempPath("word_table_archive_" + std::to_string(level));
    std::string error;
    ASSERT_TRUE(writeArchiveFile(path, {{"hu.dic", list, level}}, &error)) << error;
    WordTable table("HU.DIC", path.c_str());
    ASSERT_NE(table.lookup("alma"), nullptr) << level;
    EXPECT_STREQ(table.lookup("alma")->flags(), "AB");
    EXPECT_EQ(table.lookup("k\xF6rte")->flags(), nullptr);
    ASSERT_NE(table.lookup(""), nullptr);
    EXPECT_STREQ(table.lookup("")->flags(), "JX");
    EXPECT_EQ(table.lookup("")->flagCount, 2);
  }
}

TEST(WordTableTest, AddWordLimits) {
  WordTable table;
  ASSERT_EQ(table.loadFromText("1\nalma/A\n"), 0);
  EXPECT_EQ(table.addWord("alma", 4, "B", 1), 0);  // already known
  EXPECT_EQ(table.addedCount(), 0);
  EXPECT_EQ(table.addWord("k\xF6rte", 5, "A", 1), 1);
  EXPECT_EQ(table.addWord("k\xF6rte", 5, "A", 1), 0);  // learned already
  for (int i = 1; i < WordTable::kMaxAddedWords; ++i) {
    std::string word = "szo" + std::to_string(i);
    ASSERT_EQ(table.addWord(word.c_str(), static_cast<int>(word.size()), nullptr, 0), 1);
  }
  EXPECT_EQ(table.addedCount(), WordTable::kMaxAddedWords);
  EXPECT_EQ(table.addWord("uj", 2, nullptr, 0), 0);
  EXPECT_EQ(table.lookup("uj"), nullptr);
  const WordEntry* learned = table.lookup("k\xF6rte");
  ASSERT_NE(learned, nullptr);
  EXPECT_STREQ(learned->flags(), "A");
}

TEST(WordTableTest, FilterNeverHidesAWordOrAPrefix) {
  // Unsorted words, words that are prefixes of others, an empty word and a
  // learned word: every word is found and every prefix may begin one.
  std::vector<std::string> words = {"alma", "almafa", "al", "k\xF6rte", "abc", "ab",
                                    "zebra", "a", "szilva", "sz"};
  std::string text = "10\n";
  for (const std::string& w : words) text += w + "/A\n";
  text += "/B\n";
  WordTable table;
  ASSERT_EQ(table.loadFromText(text), 0);
  ASSERT_EQ(table.addWord("szamoca", 7, "A", 1), 1);
  words.push_back("szamoca");
  for (const std::string& w : words) {
    EXPECT_NE(table.lookup(w.c_str()), nullptr) << w;
    for (size_t n = 0; n <= w.size(); ++n) EXPECT_TRUE(table.mayBegin(w.data(), n)) << w << n;
    EXPECT_EQ(table.prefixReach(w.data(), w.size()), w.size()) << w;
  }
  // Longer than the longest word: neither a word nor a prefix of one.
  EXPECT_EQ(table.lookup("almafaalmafa"), nullptr);
  EXPECT_FALSE(table.mayBegin("almafaalmafa", 12));
  // "almafa" begins a word; nothing longer than the longest word does.
  EXPECT_GE(table.prefixReach("almafaalmafa", 12), 6u);
  EXPECT_LE(table.prefixReach("almafaalmafa", 12), 7u);
  EXPECT_GE(table.prefixReach("almx", 4), 3u);
  // With the filter off every prefix passes and lookups answer alike.
  table.setFilterForTesting(false);
  EXPECT_EQ(table.prefixReach("almafaalmafa", 12), 12u);
  EXPECT_TRUE(table.mayBegin("qqqqqqqqqqqq", 12));
  EXPECT_NE(table.lookup("szamoca"), nullptr);
  EXPECT_EQ(table.lookup("qq"), nullptr);
}

// The straightforward reading of a word list: each line copied into a line
// buffer, chomped and split at its first slash as a C string, every entry
// kept in order and a lookup answered by the first equal word.
class ReferenceTable {
 public:
  struct Entry {
    std::string word;
    std::optional<std::string> flags;
  };

  explicit ReferenceTable(const std::string& text) {
    char line[WordTable::kLineBufferSize];
    size_t position = 0;
    if (readBufferLine(text.data(), &position, text.size(), line, sizeof line) < 0) return;
    loaded_ = true;
    long length;
    while ((length = readBufferLine(text.data(), &position, text.size(), line, sizeof line)) >=
           0) {
      if (static_cast<size_t>(length) >= sizeof line) continue;
      chompLine(line);
      char* slash = std::strchr(line, '/');
      std::optional<std::string> flags;
      if (slash != nullptr) {
        *slash = '\0';
        flags = std::string(slash + 1);
      }
      insert(line, flags);
    }
  }

  void insert(const std::string& word, const std::optional<std::string>& flags) {
    if (!loaded_) return;
    first_.emplace(word, entries_.size());  // keeps the first of equal words
    entries_.push_back(Entry{word, flags});
  }
  int addWord(const std::string& word, const std::optional<std::string>& flags) {
    if (!loaded_ || added_ >= WordTable::kMaxAddedWords || lookup(word) != nullptr) return 0;
    insert(word, flags);
    ++added_;
    return 1;
  }
  const Entry* lookup(const std::string& word) const {
    auto it = first_.find(word);
    return it == first_.end() ? nullptr : &entries_[it->second];
  }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  bool loaded_ = false;
  int added_ = 0;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> first_;
};

// A word list with what a damaged or careless list holds: wrong count
// lines, duplicates with other flags, lines of 255 and 256 bytes and more,
// NUL bytes, slashes in the flags, empty lines, every kind of line end and
// none at the very end.
std::string randomWordList(TestRandom& r) {
  const std::string letters = std::string("abc\xE9\xF6-", 6);
  const char* counts[] = {"0", "x", "7", "100000", "-3", " 12", "2000000000"};
  std::string text = counts[r.next(7)];
  const char* ends[] = {"\n", "\r\n", "\r", "\n\r"};
  // A third of the lists are clean, with LF line ends and no NUL bytes.
  const unsigned endKinds = r.next(3) == 0 ? 1 : 4;
  const bool nuls = endKinds != 1;
  std::vector<std::string> words;
  const int lines = 1 + static_cast<int>(r.next(400));
  for (int i = 0; i < lines; ++i) {
    text += ends[r.next(endKinds)];
    std::string word;
    switch (r.next(12)) {
      case 0:
        word = "";
        break;
      case 1:  // a long line, just fitting or not
        word = r.fixed(250 + r.next(12), letters);
        break;
      case 2:
      case 3:
        if (!words.empty()) {
          word = words[r.next(static_cast<unsigned>(words.size()))];
          break;
        }
        [[fallthrough]];
      default:
        word = r.fixed(1 + r.next(6), letters);
    }
    if (nuls && r.next(20) == 0) word.insert(r.next(static_cast<unsigned>(word.size()) + 1), 1, '\0');
    words.push_back(word);
    text += word;
    switch (r.next(4)) {
      case 0:
        break;  // no flags
      case 1:
        text += "/";
        break;
      default:
        text += "/" + std::to_string(i) + (r.next(5) == 0 ? "/x" : "") +
                (nuls && r.next(15) == 0 ? std::string("\0z", 2) : "");
    }
  }
  if (r.next(2) == 0) text += ends[r.next(endKinds)];
  return text;
}

void expectSameEntry(const WordEntry* got, const ReferenceTable::Entry* want,
                     const std::string& word) {
  ASSERT_EQ(got == nullptr, want == nullptr) << testing::PrintToString(word);
  if (got == nullptr) return;
  EXPECT_EQ(std::string(got->word, got->wordLength), want->word);
  EXPECT_EQ(std::strlen(got->word), want->word.size());
  ASSERT_EQ(got->flags() == nullptr, !want->flags.has_value()) << testing::PrintToString(word);
  if (got->flags() == nullptr) return;
  EXPECT_EQ(std::string(got->flags()), *want->flags);
  EXPECT_EQ(static_cast<size_t>(got->flagCount), want->flags->size());
}

// Every word and many words that are not there, looked up in the table and
// in the straightforward reading, through loads, inserted words that make
// the index grow, and learned words up to their limit; with the filter on
// and off.
TEST(WordTableTest, AgreesWithTheStraightforwardReading) {
  TestRandom r(20270102);
  const std::string letters = std::string("abc\xE9\xF6-", 6);
  for (int round = 0; round < 150; ++round) {
    std::string text = randomWordList(r);
    WordTable table;
    ASSERT_EQ(table.loadFromText(text), 0);
    ReferenceTable reference(text);
    if (round % 3 == 0) table.setFilterForTesting(false);

    auto checkAll = [&](int step) {
      for (const ReferenceTable::Entry& e : reference.entries()) {
        expectSameEntry(table.lookup(e.word.c_str()), reference.lookup(e.word), e.word);
        for (size_t n = 0; n <= e.word.size(); ++n) {
          EXPECT_TRUE(table.mayBegin(e.word.data(), n)) << step;
        }
      }
      for (int i = 0; i < 200; ++i) {
        std::string probe = r.fixed(r.next(8), letters);
        expectSameEntry(table.lookup(probe.c_str()), reference.lookup(probe), probe);
      }
    };
    checkAll(0);

    // Inserted words (as from a personal list): no limit, duplicates kept.
    const int inserts = static_cast<int>(r.next(round % 10 == 0 ? 3000 : 40));
    for (int i = 0; i < inserts; ++i) {
      std::string word = r.fixed(1 + r.next(7), letters);
      std::optional<std::string> flags;
      if (r.next(3) != 0) flags = std::to_string(i) + "i";
      table.insert(word.c_str(), static_cast<int>(word.size()), flags ? flags->c_str() : nullptr,
                   flags ? static_cast<int>(flags->size()) : 0);
      reference.insert(word, flags);
    }
    checkAll(1);

    // Learned words: known ones refused, at most kMaxAddedWords taken.
    const int learns = static_cast<int>(round % 25 == 0 ? 1100 + r.next(50) : r.next(30));
    for (int i = 0; i < learns; ++i) {
      std::string word = r.fixed((i % 4 == 0 ? 1 : 8) + r.next(8), letters);
      std::string flags = std::to_string(i) + "L";
      ASSERT_EQ(table.addWord(word.c_str(), static_cast<int>(word.size()), flags.c_str(),
                              static_cast<int>(flags.size())),
                reference.addWord(word, flags))
          << testing::PrintToString(word);
    }
    checkAll(2);
  }
}

}  // namespace
}  // namespace lexorn
