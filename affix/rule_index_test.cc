#include "affix/rule_index.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "affix/test_fixture.h"
#include "gtest/gtest.h"

namespace lexorn {
namespace {

// "key>matched/unmatched" for every rule of a list, "." for no link.
template <typename Rule>
std::string describeList(const Rule* rule) {
  auto keyOf = [](const Rule* r) { return r ? std::string(r->key()) : std::string("."); };
  std::string text;
  for (; rule != nullptr; rule = rule->next) {
    if (!text.empty()) text += " ";
    text += std::string(rule->key()) + ">" + keyOf(rule->nextIfMatched) + "/" +
            keyOf(rule->nextIfUnmatched);
  }
  return text;
}

TEST(RuleIndexTest, LinkExample) {
  // Rows out of order: the list is sorted by key whatever the file order.
  AffixFixture fixture(
      "PFX A Y 4\nPFX A 0 ac .\nPFX A 0 abc .\nPFX A 0 a .\nPFX A 0 ab .\n", "");
  ASSERT_EQ(fixture.messages, "");
  EXPECT_EQ(describeList(fixture.rules().firstPrefixRule('a')),
            "a>ab/. ab>abc/ac abc>./. ac>./.");
}

TEST(RuleIndexTest, OrderAndLinksOfLargerLists) {
  // Unsigned bytes: 0xE1 sorts after every ASCII letter.
  AffixFixture fixture("PFX A Y 3\nPFX A 0 b\xE1 .\nPFX A 0 bz .\nPFX A 0 b .\n", "");
  EXPECT_EQ(describeList(fixture.rules().firstPrefixRule('b')), "b>bz/. bz>./b\xE1 b\xE1>./.");

  // Runs inside runs: the end of each run is cut.
  AffixFixture nested(
      "PFX A Y 5\nPFX A 0 a .\nPFX A 0 ab .\nPFX A 0 abc .\nPFX A 0 abd .\nPFX A 0 ac .\n", "");
  EXPECT_EQ(describeList(nested.rules().firstPrefixRule('a')),
            "a>ab/. ab>abc/ac abc>./abd abd>./. ac>./.");
}

TEST(RuleIndexTest, EqualKeysStandInReverseFileOrder) {
  // Three blocks with the same append string, and rules with an empty append
  // string in list 0, also in reverse reading order.
  AffixFixture fixture(
      "SFX A Y 2\nSFX A 0 ak .\nSFX A 0 0 .\n"
      "SFX B Y 2\nSFX B 0 ak .\nSFX B 0 0 .\n"
      "SFX C Y 1\nSFX C 0 k .\n",
      "");
  ASSERT_EQ(fixture.messages, "");
  std::string flags;
  for (const SuffixRule* r = fixture.rules().firstSuffixRule('k'); r; r = r->next) {
    flags += std::string(r->key()) + ":" + static_cast<char>(r->flag) + " ";
  }
  EXPECT_EQ(flags, "k:C ka:B ka:A ");
  EXPECT_EQ(describeList(fixture.rules().firstSuffixRule('k')), "k>ka/. ka>ka/. ka>./.");
  std::string listZero;
  for (const SuffixRule* r = fixture.rules().firstSuffixRule(0); r; r = r->next) {
    listZero += static_cast<char>(r->flag);
    EXPECT_EQ(r->nextIfMatched, nullptr);
    EXPECT_EQ(r->nextIfUnmatched, nullptr);
  }
  EXPECT_EQ(listZero, "BA");
}

TEST(RuleIndexTest, LinksVisitExactlyTheKeysAtTheEdge) {
  // Following the links from the head of a list must meet, in list order,
  // every rule whose key begins the word and skip only rules that cannot.
  unsigned seed = 12345;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int round = 0; round < 50; ++round) {
    std::string text;
    int rows = 1 + static_cast<int>(next(30));
    text += "PFX A Y " + std::to_string(rows) + "\n";
    for (int r = 0; r < rows; ++r) {
      std::string key = "a";
      for (unsigned n = next(4); n > 0; --n) key += static_cast<char>('a' + next(3));
      text += "PFX A 0 " + key + " .\n";
    }
    AffixFixture fixture(text, "");
    ASSERT_EQ(fixture.messages, "");
    for (int w = 0; w < 20; ++w) {
      std::string word = "a";
      for (unsigned n = next(6); n > 0; --n) word += static_cast<char>('a' + next(3));
      std::string expected, visited;
      for (const PrefixRule* r = fixture.rules().firstPrefixRule('a'); r; r = r->next) {
        if (word.compare(0, r->append.size(), r->append) == 0) expected += std::string(r->append) + " ";
      }
      const PrefixRule* r = fixture.rules().firstPrefixRule('a');
      while (r != nullptr) {
        if (isPrefixOf(r->append.data(), word.c_str())) {
          visited += std::string(r->append) + " ";
          r = r->nextIfMatched;
        } else {
          r = r->nextIfUnmatched;
        }
      }
      ASSERT_EQ(visited, expected) << text << "word " << word;
    }
  }
}

TEST(RuleIndexTest, OrderAgreesWithAStableSortOfTheKeys) {
  // Keys that share their first eight bytes or differ only in length, with
  // bytes above 0x7F, sorted as the index does and as a plain stable sort
  // of the reversed reading order by key. Each row's strip string tells the
  // rules apart.
  unsigned seed = 20270102;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  const std::string alphabet = "ab\xE1\x80z";
  for (int round = 0; round < 40; ++round) {
    const int rows = 1 + static_cast<int>(next(60));
    std::string text = "SFX A Y " + std::to_string(rows) + "\n";
    std::vector<std::pair<std::string, std::string>> read;  // (key, strip)
    const std::string stem = std::string(next(2) == 0 ? 7 : 1, 'a');
    for (int r = 0; r < rows; ++r) {
      std::string append = stem;
      for (unsigned n = next(5); n > 0; --n) append += alphabet[next(5)];
      const std::string strip = "s" + std::to_string(r);
      text += "SFX A " + strip + " " + append + " .\n";
      read.emplace_back(std::string(append.rbegin(), append.rend()), strip);
    }
    AffixFixture fixture(text, "");
    ASSERT_EQ(fixture.messages, "");
    std::vector<std::pair<std::string, std::string>> expected(read.rbegin(), read.rend());
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::pair<std::string, std::string>> got;
    for (int b = 1; b < 256; ++b) {
      for (const SuffixRule* r = fixture.rules().firstSuffixRule(static_cast<unsigned char>(b)); r;
           r = r->next) {
        got.emplace_back(std::string(r->key()), r->strip);
      }
    }
    ASSERT_EQ(got, expected) << text;
  }
}

TEST(RuleIndexTest, FailedLoadLeavesListsSortedButUnlinked) {
  AffixFixture fixture("PFX A Y 3\nPFX A 0 ab .\nPFX A 0 a .\nPFX A 0 abc .\nTRY\n", "");
  ASSERT_NE(fixture.messages, "");
  EXPECT_EQ(describeList(fixture.rules().firstPrefixRule('a')), "a>./. ab>./. abc>./.");
}

}  // namespace
}  // namespace lexorn
