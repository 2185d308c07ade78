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

// The encoding written out byte by byte: for each position, the set of bytes
// it allows, as the rules of the condition syntax state them.
std::vector<std::vector<bool>> referenceEncoding(const std::string& text) {
  std::vector<std::vector<bool>> positions;
  if (text == ".") return positions;
  bool groupOpen = false, negated = false;
  std::vector<bool> members(256, false);
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte == '[') {
      groupOpen = true;
    } else if (groupOpen && byte == '^') {
      negated = true;
    } else if (groupOpen && byte != ']') {
      members[byte] = true;
    } else {
      std::vector<bool> allowed(256, false);
      for (int b = 0; b < 256; ++b) {
        if (byte == ']' && groupOpen) {
          allowed[b] = negated != members[b];
        } else if (byte == ']') {
          allowed[b] = b == 0;
        } else {
          allowed[b] = byte == '.' || b == byte;
        }
      }
      positions.push_back(allowed);
      groupOpen = negated = false;
      members.assign(256, false);
    }
  }
  return positions;
}

TEST(EncodeConditionTest, AgreesWithTheByteByByteEncoding) {
  const std::string alphabet = std::string("[]^.-ab\xE9\0", 9);
  unsigned seed = 7;
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    seed = seed * 1103515245u + 12345u;
    for (int n = static_cast<int>((seed >> 16) % 12); n > 0; --n) {
      seed = seed * 1103515245u + 12345u;
      text += alphabet[(seed >> 16) % alphabet.size()];
    }
    std::vector<std::vector<bool>> want = referenceEncoding(text);
    Condition got = encodeCondition(text);
    ASSERT_EQ(got.positionCount(), static_cast<int>(want.size())) << testing::PrintToString(text);
    for (int p = 0; p < got.positionCount(); ++p) {
      for (int b = 0; b < 256; ++b) {
        ASSERT_EQ(got.allows(p, static_cast<unsigned char>(b)), want[p][b])
            << testing::PrintToString(text) << " position " << p << " byte " << b;
      }
    }
  }
}

}  // namespace
}  // namespace lexorn
