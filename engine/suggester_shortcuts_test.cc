// Suggestions with every shortcut of the searches and of the second pass
// against suggestions made with every search run in full, on small random
// dictionaries.

#include <string>
#include <vector>

#include "engine/suggester_fixture.h"
#include "gtest/gtest.h"

namespace lexorn {
namespace {

TEST(SuggesterShortcutsTest, SameListsAsFullSearches) {
  unsigned seed = 5;
  // The high bits are used because the low bits of this kind of generator repeat after short
  // cycles. The starting seed is constant, so running the same build again gives the same cases. n
  // must not be zero.
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  auto text = [&](int minLength, int maxLength) {
    std::string s;
    for (int n = minLength + static_cast<int>(next(maxLength - minLength + 1)); n > 0; --n) {
      s += "abcde"[next(5)];
    }
    return s;
  };
  // The bound in next(12) below must equal the length of this array. The affix text gives roles to
  // Y, F, L, y, !, P and S, so the sets mix compound, forbidden and affixed words.
  const char* flagSets[] = {"Y", "YI", "Yy", "YP", "YS", "YPS", "F", "L", "S", "P", "!", ""};
  for (int round = 0; round < 60; ++round) {
    std::string affix = "TRY abcde\nCOMPOUNDMIN " + std::to_string(1 + next(2)) +
                        "\nCOMPOUNDFLAG Y\nCOMPOUNDFIRST F\nCOMPOUNDLAST L\nCOMPOUNDWORD 2 y\n"
                        "COMPOUNDSYLLABLE 4 ae\nFORBIDDENWORD !\nACCENT ab ba\nREP 2\nREP " +
                        text(1, 2) + " " + text(1, 2) + "\nREP " + text(1, 2) + " " + text(1, 2) +
                        "\nPFX P Y 2\nPFX P 0 " + text(1, 2) + " .\nPFX P " + text(1, 1) + " " +
                        text(1, 2) + " .\nSFX S Y 3\nSFX S 0 " + text(1, 2) + " .\nSFX S " +
                        text(1, 1) + " " + text(1, 2) + " [^a]\nSFX S 0 " + text(1, 1) + " b\n";
    std::vector<std::string> words;
    for (int w = 0; w < 20; ++w) {
      std::string flags = flagSets[next(12)];
      words.push_back(text(1, 6) + (flags.empty() ? "" : "/" + flags));
    }
    // Both fixtures get identical input but share no object, so switching off the table filter and
    // the other shortcuts in one leaves the other as it is.
    SuggesterFixture fast(affix, words);
    SuggesterFixture full(affix, words);
    full.table().setFilterForTesting(false);
    full.rules().setShortcutsForTesting(false);
    full.suggester().setShortcutsForTesting(false);
    for (int w = 0; w < 12; ++w) {
      // Misspelt chains of words, and junk.
      std::string word;
      for (unsigned n = 1 + next(3); n > 0; --n) {
        const std::string& line = words[next(words.size())];
        // For a line without flags find() gives npos, and substr() keeps the whole line.
        word += line.substr(0, line.find('/'));
      }
      if (next(2) == 0) word.insert(next(word.size() + 1), text(1, 2));
      // Up to 30 letters, five times the longest listed word.
      if (next(4) == 0) word = text(5, 30);
      if (word.empty()) continue;
      SCOPED_TRACE(affix + word);
      EXPECT_EQ(fast.suggest(word), full.suggest(word));
    }
  }
}

}  // namespace
}  // namespace lexorn
