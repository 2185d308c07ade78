#include "util/word_hash.h"

#include <gtest/gtest.h>

namespace lexorn {
namespace {

TEST(WordHashTest, KnownValues) {
  struct Case {
    const char* text;
    uint32_t hash;
  } cases[] = {
      {"", 0},
      {"a", 0x61},
      {"abcd", 0x61626364},
      {"abcde", 0x2C4C6CE9},
      // A high byte among the first four wipes out what came before it.
      {"\x61\xE9", 0xFFFFFFE9},
      {"\xE9", 0xFFFFFFE9},
  };
  for (const Case& c : cases) EXPECT_EQ(wordHash(c.text), c.hash) << c.text;
}

TEST(WordHashTest, HungarianFamiliesCollide) {
  // k\xE9p, sz\xE9p, \xE9p: the accented byte erases the letters before it.
  EXPECT_EQ(wordHash("k\xE9p"), wordHash("\xE9p"));
  EXPECT_EQ(wordHash("sz\xE9p"), wordHash("\xE9p"));
  EXPECT_NE(wordHash("Alma"), wordHash("alma"));
}

}  // namespace
}  // namespace lexorn
