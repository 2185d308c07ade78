#include <string>
#include <vector>

#include "affix/affix_rules.h"
#include "affix/test_fixture.h"
#include "gtest/gtest.h"

namespace lexorn {
namespace {

constexpr char kBasicRules[] =
    "COMPOUNDMIN 2\n"
    "COMPOUNDFLAG Y\n"
    "COMPOUNDFIRST F\n"
    "COMPOUNDLAST L\n"
    "PFX P Y 1\nPFX P 0 meg .\n"
    "SFX S Y 1\nSFX S 0 ek .\n";

constexpr char kBasicWords[] =
    "ablak/Y\nkeret/YS\nkutya/S\najto/Y\n"
    "sakk/Y\nkor/Y\nor/Y\nfal/Y\nllam/Y\n"
    "tasz/Y\nszer/Y\nszerek/Y\n"
    "kert/YI\nmegfal/YI\nfalu/YP\n"
    "elo/F\nveg/L\n";

TEST(CompoundTest, SplitsAndVetoes) {
  AffixFixture fixture(kBasicRules, kBasicWords);
  ASSERT_EQ(fixture.messages, "");
  const struct {
    const char* word;
    const char* lastPart;
  } cases[] = {
      {"ablakkeret", "keret"},
      {"ablakkeretek", "keret"},    // affixed last part
      {"ablakajtokeret", "keret"},  // three parts
      {"a", "-"},                   // shorter than COMPOUNDMIN
      {"aj", "-"},                  // shorter than two parts
      {"kutyakeret", "-"},          // first part without the compound flag
      {"ablakkutyaek", "-"},        // last part without it
      // Three equal letters at the seam, from either side.
      {"sakkkor", "-"},
      {"falllam", "-"},
      {"sakkor", "or"},
      // "sz|szer" at the very end of the word is refused; elsewhere not.
      {"taszszer", "-"},
      {"taszszerek", "szerek"},
      // A table first part with I counts only when prefix stripping
      // derives it.
      {"kertajto", "-"},
      {"megfaluajto", "ajto"},
      {"megfalajto", "-"},
      // COMPOUNDFIRST starts a whole word only; COMPOUNDLAST ends one.
      {"eloajto", "ajto"},
      {"ablakeloajto", "-"},
      {"eloablakajto", "ajto"},
      {"ablakveg", "veg"},
      {"vegablak", "-"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fixture.compound(c.word), c.lastPart) << c.word;
  }
}

TEST(CompoundTest, DoubledDigraphSeams) {
  const char* seams[] = {"ccscs", "ggygy", "llyly", "nnyny", "sszsz"};
  for (const char* seam : seams) {
    std::string s = seam;
    // "accs" + "csa": the seam falls inside the doubled digraph. (Built by
    // append: gcc 12 warns, falsely, of overlapping copies in "a" + string.)
    std::string first = std::string("a").append(s, 0, 3);
    std::string rest = s.substr(3) + "a";
    // "acs" + "csa": two single digraphs meet, which is fine.
    std::string single = std::string("a").append(s, 1, 2);
    std::string words = first + "/Y\n" + rest + "/Y\n" + single + "/Y\n";
    AffixFixture fixture("COMPOUNDMIN 2\nCOMPOUNDFLAG Y\n", words);
    EXPECT_EQ(fixture.compound(first + rest), "-") << seam;
    EXPECT_EQ(fixture.compound(single + rest), rest) << seam;
  }
}

TEST(CompoundTest, SuggesterLimitTakesAnyAffixedRest) {
  AffixFixture fixture(kBasicRules, kBasicWords);
  // The rest's root lacks the compound flag: refused for the checker, but at
  // a part limit of 0 the affixed rest completes a two-part compound.
  EXPECT_EQ(fixture.compound("ablakkutyaek", 100), "-");
  EXPECT_EQ(fixture.compound("ablakkutyaek", 0), "kutya");
  // A table rest still needs the flag.
  EXPECT_EQ(fixture.compound("ablakkutya", 0), "-");
}

// Parts and their syllables (vowels): mili 2, dudu 2, lulu 2, sis 1,
// bodoro 3, tekere 3, bodori 3, karikatura 5, cimbora 3 (and the flag y,
// which counts it as one more part).
constexpr char kSyllableWords[] =
    "mili/Y\ndudu/Y\nlulu/Ykcl\nsis/Y\nbodoro/Y\ntekere/YI\nbodori/YI\n"
    "karikatura/Y\ncimbora/Yy\n";
constexpr char kSyllableSuffixes[] =
    "SFX c Y 1\nSFX c 0 ba .\n"
    "SFX k Y 2\nSFX k 0 ra .\nSFX k 0 s .\n"
    "SFX l Y 1\nSFX l 0 \xE1s .\n"
    "SFX I Y 1\nSFX I 0 ne .\n";

TEST(CompoundTest, PartAndSyllableLimits) {
  const std::string base = "COMPOUNDMIN 2\nCOMPOUNDFLAG Y\nCOMPOUNDWORD 2 y\n";
  const std::string limit = "COMPOUNDSYLLABLE 6 aeiou\n";
  AffixFixture withNum(base + limit + "SYLLABLENUM klmc\n" + kSyllableSuffixes, kSyllableWords);
  AffixFixture withoutNum(base + limit + kSyllableSuffixes, kSyllableWords);
  AffixFixture noLimit(base + kSyllableSuffixes, kSyllableWords);
  ASSERT_EQ(withNum.messages + withoutNum.messages + noLimit.messages, "");

  const struct {
    const char* word;
    const char* withNum;     // COMPOUNDSYLLABLE 6 and SYLLABLENUM
    const char* withoutNum;  // COMPOUNDSYLLABLE 6 alone
    const char* noLimit;     // neither
  } cases[] = {
      // Two parts: the part limit 2 is not reached, so any length passes.
      {"karikaturabodoro", "bodoro", "bodoro", "bodoro"},
      // ... unless a part carries the COMPOUNDWORD flag.
      {"cimborakarikatura", "-", "-", "karikatura"},
      {"cimborasis", "sis", "sis", "sis"},
      // Three parts must stay within 6 syllables.
      {"milidudusis", "sis", "sis", "sis"},
      {"milidudululu", "lulu", "lulu", "lulu"},
      {"milidudubodoro", "-", "-", "bodoro"},
      // A table rest with I counts one syllable less, with or without
      // SYLLABLENUM.
      {"milidudubodori", "bodori", "bodori", "bodori"},
      // Suffix flags of an affixed rest, only under SYLLABLENUM: k one more,
      // except for "s" and a suffix ending in a-acute s; c two more; I one
      // less.
      {"milidudululura", "-", "lulu", "lulu"},
      {"milidudululus", "lulu", "lulu", "lulu"},
      {"milidudululu\xE1s", "lulu", "lulu", "lulu"},
      {"milidudululuba", "-", "lulu", "lulu"},
      {"milidudutekerene", "tekere", "-", "tekere"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(withNum.compound(c.word), c.withNum) << c.word;
    EXPECT_EQ(withoutNum.compound(c.word), c.withoutNum) << c.word;
    EXPECT_EQ(noLimit.compound(c.word), c.noLimit) << c.word;
  }
}

TEST(CompoundTest, StalePrefixStateCountsForATableFirstPart) {
  AffixFixture fixture(
      "COMPOUNDMIN 2\nCOMPOUNDFLAG Y\nCOMPOUNDWORD 2\nCOMPOUNDSYLLABLE 6 aeiou\n"
      "PFX P Y 1\nPFX P 0 mega .\n",
      "ka/Y\nkaraktara/Y\nad/P\n");
  EXPECT_EQ(fixture.compound("kakaraktara"), "karaktara");
  // A prefix search elsewhere leaves the two-syllable "mega" behind; the
  // first part "ka" comes straight from the table and is charged with it,
  // which makes this a three-part compound over the syllable limit.
  ASSERT_EQ(AffixFixture::wordOf(fixture.rules().stripPrefixes("megaad", 6, 1)), "ad");
  EXPECT_EQ(fixture.compound("kakaraktara"), "-");
}

TEST(CompoundTest, ReplacementVeto) {
  const char* words = "viz/Y\nzsak/Y\nvizsak\nab\n";
  AffixFixture without("COMPOUNDMIN 2\nCOMPOUNDFLAG Y\n", words);
  EXPECT_EQ(without.compound("vizzsak"), "zsak");

  // One REP replacement turns the word into a dictionary word: no compound.
  AffixFixture with("COMPOUNDMIN 2\nCOMPOUNDFLAG Y\nREP 2\nREP aa b\nREP zz z\n", words);
  EXPECT_EQ(with.compound("vizzsak"), "-");
  AffixRules& rules = with.rules();
  EXPECT_EQ(rules.replacementYieldsWord("vizzsak", 7), 1);
  // Overlapping occurrences: "aaa" gives "ba" and "ab"; only the second is
  // a word.
  EXPECT_EQ(rules.replacementYieldsWord("aaa", 3), 1);
  EXPECT_EQ(rules.replacementYieldsWord("a", 1), 0);
  // Candidates of 1024 bytes or more are never built.
  std::string longWord = std::string(1100, 'x') + "zz";
  EXPECT_EQ(rules.replacementYieldsWord(longWord.c_str(), static_cast<int>(longWord.size())), 0);
}

TEST(CompoundTest, ReplacementVetoSeesAffixedCandidates) {
  AffixFixture fixture(
      "COMPOUNDMIN 2\nCOMPOUNDFLAG Y\nREP 1\nREP zz z\nSFX S N 1\nSFX S 0 ok .\n",
      "viz/Y\nzsakok/Y\nvizsak/S\n");
  EXPECT_EQ(fixture.compound("vizzsakok"), "-");
  EXPECT_EQ(fixture.rules().replacementYieldsWord("vizzsakok", 9), 1);
}

TEST(CompoundTest, CountSyllables) {
  AffixFixture limited("COMPOUNDSYLLABLE 6\n", "");
  EXPECT_EQ(limited.rules().countSyllables("Autoban", 7), 4);
  EXPECT_EQ(limited.rules().countSyllables("Autoban", 3), 2);
  AffixFixture unlimited("COMPOUNDSYLLABLE 0 aeiou\n", "");
  EXPECT_EQ(unlimited.rules().countSyllables("autoban", 7), 0);
}

TEST(CompoundTest, DeepSplits) {
  // Two-letter parts: one level of recursion per part, the REP veto at each.
  AffixFixture fixture("COMPOUNDMIN 1\nCOMPOUNDFLAG Y\nREP 1\nREP ab ba\n", "ab/Y\nba/Y\n");
  std::string word;
  for (int i = 0; i < 49; ++i) word += "ab";
  EXPECT_EQ(fixture.compound(word), "ab");
  EXPECT_EQ(fixture.compound(word + "x"), "-");
  EXPECT_EQ(fixture.compound(std::string(99, 'q')), "-");
  // "ab" alone is vetoed: one replacement makes it the word "ba".
  EXPECT_EQ(fixture.rules().replacementYieldsWord("ab", 2), 1);
}

TEST(CompoundTest, WordsWithManySplitsFinish) {
  // Every prefix of the word splits in many ways, and the last letter fails
  // them all: each level must be analysed once, not once per way to reach it.
  AffixFixture fixture("COMPOUNDMIN 1\nCOMPOUNDFLAG Y\n", "a/Y\nb/Y\nab/Y\nba/Y\naba/Y\nbab/Y\n");
  std::string word;
  for (int i = 0; i < 98; ++i) word += i % 2 ? 'b' : 'a';
  EXPECT_EQ(fixture.compound(word + "x"), "-");
  // An accepted word is found along the first way already.
  std::string accepted = fixture.compound(word + "a");
  fixture.rules().setCompoundMemoForTesting(false);
  EXPECT_EQ(fixture.compound(word + "a"), accepted);
  EXPECT_NE(accepted, "-");
}

TEST(CompoundTest, RestReachedAgainWithFewerSyllables) {
  // "bx" is the prefixed form of "aax" (two syllables), "bxc" a table word
  // that counts as two parts. Both reach the rest "df" as the third part,
  // first with two syllables counted (too many), then with none.
  AffixFixture fixture(
      "COMPOUNDMIN 1\nCOMPOUNDFLAG Y\nCOMPOUNDWORD 2 y\nCOMPOUNDSYLLABLE 1\n"
      "PFX P Y 1\nPFX P aa b .\n",
      "aax/YP\nc/Y\nd/Y\nf/Y\nbxc/Yy\n");
  EXPECT_EQ(fixture.compound("bxcdf"), "f");
}

// The last-match state as text.
std::string lastMatchOf(const AffixRules& rules) {
  auto text = [](const char* s) { return s ? std::string(s) : std::string("-"); };
  return text(rules.lastPrefixAppend()) + "|" + std::to_string(rules.lastSuffixFlag()) + "|" +
         text(rules.lastSuffixReversedAppend());
}

TEST(CompoundTest, ReusedLevelsGiveTheSameResultsAndState) {
  // Small random dictionaries and words over few letters, so that levels are
  // reached in many ways; every setting that feeds the counts is on.
  unsigned seed = 7;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  const char* flagSets[] = {"Y", "YI", "Yy", "YP", "YS", "YIS", "F", "L", "S", "P", "YPS", "Yk"};
  auto randomText = [&](int maxLength) {
    std::string text;
    for (unsigned n = 1 + next(maxLength); n > 0; --n) text += "abe"[next(3)];
    return text;
  };
  for (int round = 0; round < 150; ++round) {
    std::string words;
    std::vector<std::string> roots;
    for (int w = 0; w < 14; ++w) {
      roots.push_back(randomText(4));
      words += roots.back() + "/" + flagSets[next(12)] + "\n";
    }
    // Prefixes with strip strings make a root's syllables differ from its
    // surface, so one rest is reached with different counts.
    std::string affix =
        "COMPOUNDMIN " + std::to_string(1 + next(2)) +
        "\nCOMPOUNDFLAG Y\nCOMPOUNDFIRST F\nCOMPOUNDLAST L\nCOMPOUNDWORD " +
        std::to_string(2 + next(2)) + " y\nCOMPOUNDSYLLABLE " + std::to_string(2 + next(4)) +
        " ae\nSYLLABLENUM k\nREP 1\nREP " + randomText(2) + " " + randomText(2) +
        "\nPFX P Y 3\nPFX P 0 " + randomText(3) + " .\nPFX P " + randomText(2) + " " +
        randomText(3) + " .\nPFX P " + randomText(1) + " 0 .\nSFX S Y 2\nSFX S 0 " +
        randomText(2) + " .\nSFX S 0 s .\nSFX k Y 1\nSFX k 0 " + randomText(1) + " .\n";
    AffixFixture memo(affix, words);
    AffixFixture fresh(affix, words);
    ASSERT_EQ(memo.messages, "");
    fresh.rules().setCompoundMemoForTesting(false);
    for (int w = 0; w < 30; ++w) {
      // Mostly chains of roots, so that many splits get deep.
      std::string word;
      for (unsigned n = 2 + next(5); n > 0; --n) word += roots[next(roots.size())];
      if (next(2) == 0) word += randomText(2);
      for (int maxWords : {100, 2, 0}) {
        SCOPED_TRACE(affix + words + word);
        EXPECT_EQ(memo.compound(word, maxWords), fresh.compound(word, maxWords));
        EXPECT_EQ(lastMatchOf(memo.rules()), lastMatchOf(fresh.rules()));
      }
    }
  }
}

}  // namespace
}  // namespace lexorn

namespace lexorn {
namespace {

// A searcher built over another's tables shares them, answers every search
// as the other does and leaves the same last-match state, and its searches
// leave the other's state alone: the worker threads rely on all three.
TEST(CompoundTest, SharingSearchersKeepTheirOwnState) {
  AffixFixture fixture(kBasicRules, kBasicWords);
  AffixRules& base = fixture.rules();
  AffixRules shared(base, &fixture.table());
  EXPECT_EQ(&shared.tables(), &base.tables());
  const char* words[] = {"ablakkeretek", "megfaluajto", "keretek", "megfal", "sakkkor",
                         "eloablakajto", "megablakek", "x"};
  for (const char* w : words) {
    const int n = static_cast<int>(std::string(w).size());
    SCOPED_TRACE(w);
    const WordEntry* byBase = base.stripAffixes(w, n);
    const std::string baseState = lastMatchOf(base);
    EXPECT_EQ(shared.stripAffixes(w, n), byBase);
    EXPECT_EQ(lastMatchOf(shared), baseState);
    byBase = base.analyseCompound(w, n, 'Y', 0, 0, AffixRules::kUnlimitedParts);
    const std::string compoundState = lastMatchOf(base);
    // Another search on the sharer first: the base keeps what it had.
    shared.stripAffixes("megfal", 6);
    EXPECT_EQ(shared.analyseCompound(w, n, 'Y', 0, 0, AffixRules::kUnlimitedParts), byBase);
    EXPECT_EQ(lastMatchOf(shared), compoundState);
    EXPECT_EQ(lastMatchOf(base), compoundState);
  }
}

}  // namespace
}  // namespace lexorn
