/*
 * Checks the personal list from parsing to teaching, then its saves under stress. The parsing and
 * formatting tests work on text in memory, with entries given in Latin-2 bytes, while the saving
 * tests write real files and compare what is read back. The last two tests fork children that run
 * runSaver on one shared file, and the parent waits for them before it reads the result.
 */
#include "app/personal_list.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/checker_fixture.h"
#include "platform/replace_file.h"
#include "util/test_temp_files.h"

namespace lexorn {
namespace {

const Charset& latin2() { return *charsetFor("ISO8859-2"); }

std::string describe(const std::vector<PersonalEntry>& entries) {
  std::string text;
  for (const PersonalEntry& e : entries) text += "[" + e.word + (e.model.empty() ? "" : "/" + e.model) + "]";
  return text;
}

// A file left by an earlier run would be loaded as the list. The result of remove is ignored
// because the file need not exist.
std::string freshPath(const char* name) {
  std::string path = testTempPath(std::string("personal_") + name);
  std::remove(path.c_str());
  return path;
}

// A failed ASSERT returns from this helper only; the calling test is marked as failed but goes on.
void writeText(const std::string& path, const std::string& text) {
  ASSERT_EQ(replaceFile(path, text), 0);
}

TEST(PersonalListTest, Reading) {
  // 99 letters of two bytes make 198 bytes of UTF-8 but 99 in Latin-2. The line has 397 bytes,
  // within the limit on an entry, and both parts pass because word length is judged after the
  // conversion.
  std::string longUtf8;
  for (int i = 0; i < 99; ++i) longUtf8 += "\xC3\xA1";
  std::string longLatin2(99, '\xE1');
  struct Case {
    const char* name;
    std::string text;
    std::string entries;  // in ISO8859-2
    bool utf8;
  } cases[] = {
      {"empty", "", "", true},
      {"words and models", "alma\nb\xC3\xA1rsz/alma\n", "[alma][b\xE1rsz/alma]", true},
      {"8-bit", "b\xE1rsz\nk\xF6rte/alma\n", "[b\xE1rsz][k\xF6rte/alma]", false},
      {"CR LF, blanks, blank lines, byte-order mark", "\xEF\xBB\xBF  alma \r\n\r\n\t\nfa",
       "[alma][fa]", true},
      {"a repeated entry counts once", "alma\nfa\nalma\n", "[alma][fa]", true},
      {"capitals kept", "Kossuth\n", "[Kossuth]", true},
      {"long words of accented letters", longUtf8 + "/" + longUtf8 + "\n",
       "[" + longLatin2 + "/" + longLatin2 + "]", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PersonalEntry> entries;
    bool utf8 = false;
    std::string problem;
    EXPECT_TRUE(parsePersonalList(c.text, latin2(), &entries, &utf8, &problem)) << problem;
    EXPECT_EQ(describe(entries), c.entries);
    EXPECT_EQ(utf8, c.utf8);
  }
}

TEST(PersonalListTest, EightBitListsThatLookLikeUtf8AreWrittenInUtf8) {
  // \xD0\xBF is Latin-2 for two letters and UTF-8 for one Cyrillic letter.
  const std::vector<PersonalEntry> entries = {{"\xD0\xBF", ""}, {"alma", ""}};
  // Both ways have to give the same list back. With false, the bytes \xD0\xBF pass as UTF-8, so
  // formatPersonalList changes over to UTF-8 by itself.
  for (bool utf8 : {true, false}) {
    std::string written = formatPersonalList(entries, latin2(), utf8);
    std::vector<PersonalEntry> again;
    bool againUtf8 = false;
    std::string problem;
    ASSERT_TRUE(parsePersonalList(written, latin2(), &again, &againUtf8, &problem)) << problem;
    EXPECT_EQ(again, entries);
    EXPECT_TRUE(againUtf8);
  }
  // A plain 8-bit list stays 8-bit.
  EXPECT_EQ(formatPersonalList({{"b\xE1rsz", ""}}, latin2(), false), "b\xE1rsz\n");
}

TEST(PersonalListTest, MalformedLists) {
  // The NUL row gives its length, 6, because a plain literal would end at the NUL. 150 letters
  // pass the limit on an entry and fail as a word, while 5000 fail as an entry before any word is
  // cut out. The last row is valid UTF-8 for the euro sign, which Latin-2 lacks.
  struct Case {
    std::string text;
    std::string problem;
  } cases[] = {
      {"alma\nal ma\n", "line 2: a blank or punctuation inside a word"},
      {"a/b/c\n", "line 1: more than one '/'"},
      {"/alma\n", "line 1: an empty word"},
      {"alma/\n", "line 1: an empty word"},
      {std::string("al\0ma\n", 6), "line 1: a NUL byte"},
      {std::string(150, 'a') + "\n", "line 1: a word too long"},
      {std::string(5000, 'a') + "\n", "line 1: an entry too long"},
      {std::string(99, 'a') + "/" + std::string(100, 'b') + "\n", "line 1: a word too long"},
      {"\xE2\x82\xAC\n", "line 1: a character that Hungarian text cannot hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    std::vector<PersonalEntry> entries;
    bool utf8;
    std::string problem;
    EXPECT_FALSE(parsePersonalList(c.text, latin2(), &entries, &utf8, &problem));
    EXPECT_EQ(problem, c.problem);
    EXPECT_TRUE(entries.empty());
  }
}

TEST(PersonalListTest, LoadingAndSaving) {
  std::string path = freshPath("save");
  PersonalList list(path, latin2());
  std::string warning;
  EXPECT_TRUE(list.load(&warning));  // a missing file is an empty list
  EXPECT_TRUE(list.add({"b\xE1rsz", "alma"}));
  EXPECT_TRUE(list.add({"xyz", ""}));
  EXPECT_FALSE(list.add({"xyz", ""}));
  std::string error;
  ASSERT_TRUE(list.save(&error)) << error;
  std::string text;
  ASSERT_EQ(readWholeFile(path, &text), 0);
  EXPECT_EQ(text, "b\xC3\xA1rsz/alma\nxyz\n");  // a new list is UTF-8

  // Another process saved meanwhile: its entries stay, ours follow, none twice.
  writeText(path, "elso\nxyz\n");
  // The new entry is needed: with nothing added since the last save, save returns true without
  // reading the file and the merge would not run. xyz is in both lists and keeps its place in the
  // file.
  EXPECT_TRUE(list.add({"qwe", ""}));
  ASSERT_TRUE(list.save(&error)) << error;
  ASSERT_EQ(readWholeFile(path, &text), 0);
  EXPECT_EQ(text, "elso\nxyz\nb\xC3\xA1rsz/alma\nqwe\n");

  // An 8-bit list stays 8-bit.
  std::string eight = freshPath("eight");
  // \xF6 cannot start a character in UTF-8, so the load takes the file as 8-bit and the save keeps
  // to that.
  writeText(eight, "k\xF6rte\n");
  PersonalList eightBit(eight, latin2());
  EXPECT_TRUE(eightBit.load(&warning));
  eightBit.add({"h\xE1z", ""});
  ASSERT_TRUE(eightBit.save(&error)) << error;
  ASSERT_EQ(readWholeFile(eight, &text), 0);
  EXPECT_EQ(text, "k\xF6rte\nh\xE1z\n");
}

TEST(PersonalListTest, UnusableListsAreNeverOverwritten) {
  std::string path = freshPath("malformed");
  writeText(path, "good\nbad/a/b\n");
  PersonalList list(path, latin2());
  std::string warning;
  EXPECT_FALSE(list.load(&warning));
  EXPECT_EQ(warning, "lexorn: warning: personal word list " + path +
                         " not used (line 2: more than one '/')");
  EXPECT_TRUE(list.entries().empty());
  list.add({"new", ""});
  std::string error;
  EXPECT_FALSE(list.save(&error));
  std::string text;
  ASSERT_EQ(readWholeFile(path, &text), 0);
  EXPECT_EQ(text, "good\nbad/a/b\n");

  // A folder fails in the reading, not in the parsing, so the warning carries the system's error
  // text.
  PersonalList folder(testing::TempDir(), latin2());
  EXPECT_FALSE(folder.load(&warning));
  EXPECT_NE(warning.find("not used (Is a directory)"), std::string::npos) << warning;
}

TEST(PersonalListTest, TeachingTheChecker) {
  auto checker = makeFixtureChecker(kFixtureAff, kFixtureDic);
  EXPECT_TRUE(teachPersonalWord(*checker, {"b\xE1rsz", "Alma"}));  // a model in capitals
  EXPECT_FALSE(teachPersonalWord(*checker, {"qwe", "nincs"}));     // unknown model
  EXPECT_TRUE(teachPersonalWord(*checker, {"Kossuth", ""}));
  EXPECT_TRUE(teachPersonalWord(*checker, {"alma", ""}));  // known already: nothing changes
  // b\xE1rszk shows that the flags of alma were passed on, and qwek that an unknown model gives
  // none. almak is still accepted because teaching alma again leaves its flags alone.
  struct Case {
    const char* word;
    int accepted;
  } cases[] = {{"b\xE1rsz", 1}, {"b\xE1rszk", 1}, {"qwe", 1}, {"qwek", 0},
               {"Kossuth", 1},  {"kossuth", 0},  {"almak", 1}};
  for (const Case& c : cases) EXPECT_EQ(checker->checkWord(c.word), c.accepted) << c.word;
}

// In a forked child: loads the list at `path`, then adds the words
// `prefix` + 0, `prefix` + 1, ... and saves after each, `count` of them
// (without end when -1). Exits with 0 after the last, 3 when the load fails
// and 4 when a save fails.
[[noreturn]] void runSaver(const std::string& path, const std::string& prefix, int count) {
  PersonalList list(path, latin2());
  std::string warning;
  // _exit skips the exit handlers and output buffers that the child inherited from the test
  // process, so none of them runs or is printed twice.
  if (!list.load(&warning)) _exit(3);
  for (int i = 0; count < 0 || i < count; ++i) {
    list.add({prefix + std::to_string(i), ""});
    std::string error;
    if (!list.save(&error)) _exit(4);
  }
  _exit(0);
}

// A saver killed at any moment leaves the old list or the new one, whole.
TEST(PersonalListTest, KilledDuringSaveLosesNothing) {
  std::string path = freshPath("killed");
  std::string base;
  for (int i = 0; i < 2000; ++i) base += "szo" + std::to_string(i) + "\n";
  // Digits are no part of Hungarian words, but the list does not judge.
  writeText(path, base);
  for (int round = 0; round < 20; ++round) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The x keeps the names of different rounds apart: round 1 with 11 gives uj1x11 and round 11
    // with 1 gives uj11x1, where both would be uj111 without it. A repeated name would not be
    // added, and save would then have nothing to write.
    if (pid == 0) runSaver(path, "uj" + std::to_string(round) + "x", -1);
    // The delay grows from 2000 to 30500 microseconds, so the kill falls at different points of
    // the child's run.
    usleep(2000 + 1500 * round);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child that ended by itself had a failed load (3) or a failed save (4), as its count has no
    // end.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: " << status;
    std::string text;
    ASSERT_EQ(readWholeFile(path, &text), 0);
    // Saves append behind what the file held, so the old text must be an unchanged beginning of
    // the new one.
    ASSERT_EQ(text.compare(0, base.size(), base), 0) << "round " << round;
    ASSERT_EQ(text.back(), '\n');
    std::vector<PersonalEntry> entries;
    bool utf8;
    std::string problem;
    ASSERT_TRUE(parsePersonalList(text, latin2(), &entries, &utf8, &problem)) << problem;
    base = text;  // what the next round must keep
  }
}

// Two processes that add and save at once: every entry is there at the end.
TEST(PersonalListTest, ConcurrentSavers) {
  std::string path = freshPath("concurrent");
  writeText(path, "alap\n");
  std::vector<pid_t> children;
  for (int child = 0; child < 2; ++child) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) runSaver(path, child == 0 ? "a" : "b", 30);
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  std::string text;
  ASSERT_EQ(readWholeFile(path, &text), 0);
  std::vector<PersonalEntry> entries;
  bool utf8;
  std::string problem;
  ASSERT_TRUE(parsePersonalList(text, latin2(), &entries, &utf8, &problem)) << problem;
  EXPECT_EQ(entries.front().word, "alap");
  // The count is 1 + 2 * 30. It shows lost entries but not repeated ones, since parsing drops
  // those.
  EXPECT_EQ(entries.size(), 61u);
  for (int i = 0; i < 30; ++i) {
    for (const char* prefix : {"a", "b"}) {
      PersonalEntry wanted{prefix + std::to_string(i), ""};
      EXPECT_NE(std::find(entries.begin(), entries.end(), wanted), entries.end()) << wanted.word;
    }
  }
}

}  // namespace
}  // namespace lexorn
