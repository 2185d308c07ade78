#include "app/seen_words.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace lexorn
