#include "app/seen_words.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace lexorn {
namespace {

TEST(SeenWordsTest, MatchesWordsByTheirBytes) {
  SeenWords seen;
  EXPECT_FALSE(seen.contains("alma"));
  EXPECT_TRUE(seen.remember("alma", 0));
  EXPECT_TRUE(seen.contains("alma"));
  EXPECT_FALSE(seen.contains("Alma"));

  // k\xE9p and x\xE9p share a word hash; a misspelt x\xE9p must still be new.
  EXPECT_TRUE(seen.remember("k\xE9p", 1));
  EXPECT_TRUE(seen.contains("k\xE9p"));
  EXPECT_FALSE(seen.contains("x\xE9p"));
  EXPECT_FALSE(seen.contains("sz\xE9p"));

  // Remembering a word again is harmless.
  EXPECT_TRUE(seen.remember("alma", 1));
  EXPECT_TRUE(seen.contains("alma"));
}

// Against a plain set, over enough words to make the slots grow several
// times: short words that differ in one byte, prefixes of each other, and
// words with NUL bytes (the key of a foreign word holds one).
TEST(SeenWordsTest, AgreesWithAPlainSetWhileGrowing) {
  SeenWords seen;
  std::unordered_set<std::string> plain;
  std::mt19937 random(7);
  const char alphabet[] = {'a', 'b', '\xE9', '\0', '-'};
  for (int i = 0; i < 20000; ++i) {
    std::string word(random() % 6, 'a');
    for (char& c : word) c = alphabet[random() % sizeof alphabet];
    ASSERT_EQ(seen.contains(word), plain.count(word) != 0) << i;
    if (random() % 2 == 0) {
      ASSERT_TRUE(seen.remember(word, static_cast<int>(random() % 2)));
      plain.insert(word);
    }
  }
  EXPECT_EQ(seen.size(), plain.size());
  for (const std::string& word : plain) EXPECT_TRUE(seen.contains(word));
}

// Records fill many blocks, with words that end a block exactly, words
// longer than a block, and words remembered again after their block has
// been left behind.
TEST(SeenWordsTest, KeepsWordsAcrossBlocks) {
  SeenWords seen;
  std::vector<std::string> words;
  for (int i = 0; i < 3000; ++i) words.push_back(std::to_string(i) + std::string(i % 97, 'x'));
  words.push_back(std::string(70000, 'l'));
  words.push_back(std::string(65536 - 5, 'b'));
  words.push_back(std::string(200000, 'm'));
  words.push_back("after");
  for (const std::string& word : words) ASSERT_TRUE(seen.remember(word, 0));
  for (const std::string& word : words) ASSERT_TRUE(seen.remember(word, 1));
  EXPECT_EQ(seen.size(), words.size());
  for (const std::string& word : words) EXPECT_TRUE(seen.contains(word)) << word.size();
  EXPECT_FALSE(seen.contains(std::string(70001, 'l')));
  EXPECT_FALSE(seen.contains(std::string(69999, 'l')));
}

}  // namespace
}  // namespace lexorn
