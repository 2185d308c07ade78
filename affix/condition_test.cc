#include "affix/condition.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace lexorn {
namespace {

// Describes the bytes one position allows: "*" for every byte, "^xy" for
// every byte except x and y, otherwise the allowed bytes in order ("\0" for
// byte 0).
std::string describe(const Condition& condition, int position) {
  std::string allowed, refused;
  for (int b = 0; b < 256; ++b) {
    std::string text = b == 0 ? std::string("\\0") : std::string(1, static_cast<char>(b));
    (condition.allows(position, static_cast<unsigned char>(b)) ? allowed : refused) += text;
  }
  if (refused.empty()) return "*";
  if (allowed.size() > refused.size()) return "^" + refused;
  return allowed;
}

struct ConditionCase {
  const char* text;
  std::vector<std::string> positions;
};

TEST(EncodeConditionTest, Positions) {
  const ConditionCase cases[] = {
      {".", {}},
      {"", {}},
      {"[^kt]", {"^kt"}},
      {"[lnrz]d", {"lnrz", "d"}},
      {"[^dlrz]ik", {"^dlrz", "i", "k"}},
      {"s[dl]ik", {"s", "dl", "i", "k"}},
      // No ranges: "-" is one more member, so k, l and m stay out.
      {"[bdgj-nrtyz][dglrz]ik", {"-bdgjnrtyz", "dglrz", "i", "k"}},
      // "." outside brackets allows every byte, inside it is literal.
      {"a.", {"a", "*"}},
      {"[.a]", {".a"}},
      // "^" negates wherever it stands in a group; outside it is a letter.
      {"[a^b]", {"^ab"}},
      {"^a", {"^", "a"}},
      // Empty groups: nothing, or (negated) everything.
      {"[]", {""}},
      {"[^]", {"*"}},
      // A second "[" keeps the members collected so far.
      {"[ab[c]", {"abc"}},
      // An open group at the end is dropped.
      {"a[b", {"a"}},
      // A stray "]" is a position that no word byte can meet.
      {"a]", {"a", "\\0"}},
  };
  for (const ConditionCase& c : cases) {
    SCOPED_TRACE(c.text);
    Condition condition = encodeCondition(c.text);
    ASSERT_EQ(condition.positionCount(), static_cast<int>(c.positions.size()));
    for (size_t i = 0; i < c.positions.size(); ++i) {
      EXPECT_EQ(describe(condition, static_cast<int>(i)), c.positions[i]) << "position " << i;
    }
  }
}

TEST(EncodeConditionTest, LongConditionsKeepEveryPosition) {
  // Positions beyond the eighth are as strict as the first ones.
  std::string text = "abcdefghij[^x]";
  Condition condition = encodeCondition(text);
  ASSERT_EQ(condition.positionCount(), 11);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(describe(condition, i), std::string(1, static_cast<char>('a' + i)));
  }
  EXPECT_EQ(describe(condition, 10), "^x");

  std::string many(1000, 'q');
  EXPECT_EQ(encodeCondition(many).positionCount(), 1000);
}

TEST(EncodeConditionTest, HighBytesAreMembersLikeAnyOther) {
  Condition condition = encodeCondition("[^\xE1\xE9]");
  ASSERT_EQ(condition.positionCount(), 1);
  EXPECT_FALSE(condition.allows(0, 0xE1));
  EXPECT_FALSE(condition.allows(0, 0xE9));
  EXPECT_TRUE(condition.allows(0, 0xE0));
  EXPECT_TRUE(condition.allows(0, 'a'));
}

}  // namespace
}  // namespace lexorn
