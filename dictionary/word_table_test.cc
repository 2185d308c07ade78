#include "dictionary/word_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  EXPECT_STREQ(alma->flags, "AB");  // the first of two equal words wins
  EXPECT_EQ(alma->flagCount, 2);
  EXPECT_EQ(alma->wordLength, 4);
  EXPECT_TRUE(alma->hasFlag('B'));
  EXPECT_FALSE(alma->hasFlag('C'));

  const WordEntry* korte = table.lookup("k\xF6rte");
  ASSERT_NE(korte, nullptr);
  EXPECT_EQ(korte->flags, nullptr);  // no slash: no flags at all

  const WordEntry* szilva = table.lookup("szilva");
  ASSERT_NE(szilva, nullptr);
  ASSERT_NE(szilva->flags, nullptr);  // a trailing slash: empty flags
  EXPECT_STREQ(szilva->flags, "");
  EXPECT_EQ(szilva->flagCount, 0);

  // "/JX" and the empty line both store the empty word; the first one wins.
  const WordEntry* empty = table.lookup("");
  ASSERT_NE(empty, nullptr);
  EXPECT_STREQ(empty->flags, "JX");

  EXPECT_EQ(table.lookup("Alma"), nullptr);
  EXPECT_EQ(table.lookup("alm"), nullptr);
}

TEST(WordTableTest, CollidingWordsShareAChain) {
  // "\x61\xE9" and "\xE9" have the same hash, so they land in one slot.
  WordTable table;
  ASSERT_EQ(table.loadFromText("2\n\xE9\n\x61\xE9/A\n"), 0);
  ASSERT_NE(table.lookup("\xE9"), nullptr);
  const WordEntry* second = table.lookup("\x61\xE9");
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(second->flags, "A");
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
  EXPECT_STREQ(learned->flags, "A");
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

}  // namespace
}  // namespace lexorn
