#ifndef LEXORN_APP_PERSONAL_LIST_H_
#define LEXORN_APP_PERSONAL_LIST_H_

// The personal word list: a file of one entry a line, "word" or
// "word/model", where the new word takes the endings (the affix flags) of
// the known word `model`, as the in-text learning directive teaches it.
// A file that is valid UTF-8 is read as UTF-8, any other as the
// dictionary's 8-bit encoding; blank lines are skipped, blanks around an
// entry and a carriage return before the line feed are dropped, and a
// repeated entry counts once.
//
// Saving writes the whole list beside the old file and renames it over the
// old one, so that a crash or a full disk never loses the list. Entries
// that another process saved meanwhile are kept: under a lock that every
// saver takes, the file is read again and the new entries are appended to
// it, in their order, never twice.

#include <string>
#include <string_view>
#include <vector>

#include "engine/charset.h"
#include "engine/spell_checker.h"

namespace lexorn {

// Words and models are in the dictionary's encoding.
struct PersonalEntry {
  std::string word;
  std::string model;  // empty for a plain word

  bool operator==(const PersonalEntry&) const = default;
};

// Parses the text of a list. Returns false, with *problem saying where and
// why, when a line is malformed: a NUL byte, an entry longer than a word
// may be, a word or model holding a character that cuts words (blank,
// punctuation) or that the dictionary's encoding cannot hold, more than one
// '/', or an empty word or model. *utf8 tells how the text was read.
bool parsePersonalList(std::string_view text, const Charset& charset,
                       std::vector<PersonalEntry>* entries, bool* utf8, std::string* problem);

// Parses one entry (a line without its line end, blanks around it
// allowed) in UTF-8 or in the 8-bit encoding. False, with *problem, when it
// is malformed or blank.
bool parsePersonalEntry(std::string_view line, const Charset& charset, bool utf8,
                        PersonalEntry* entry, std::string* problem);

// The text of a list, in UTF-8 or in the 8-bit encoding.
std::string formatPersonalList(const std::vector<PersonalEntry>& entries, const Charset& charset,
                               bool utf8);

class PersonalList {
 public:
  PersonalList(std::string path, const Charset& charset);

  // Reads the file; a missing file is an empty list. An unreadable or
  // malformed file gives false and a message in *warning; the list is then
  // empty and is never saved, so that the file is not overwritten.
  bool load(std::string* warning);

  // Appends an entry unless the list holds it; true when appended.
  bool add(const PersonalEntry& entry);

  // Writes the list (see above). True when nothing needed saving or the
  // save succeeded; else false with the reason in *error.
  bool save(std::string* error);

  const std::vector<PersonalEntry>& entries() const { return entries_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  const Charset& charset_;
  std::vector<PersonalEntry> entries_;
  std::vector<PersonalEntry> added_;  // since the last load or save
  bool utf8_ = true;
  bool usable_ = true;
};

// Teaches the checker one entry: the word with the affix flags of the entry
// that accepts the model (in the case forms that checkWord tries), or with
// none for a plain word. Returns false when the model is not a known word;
// the word is then taught without flags.
bool teachPersonalWord(SpellChecker& checker, const PersonalEntry& entry);

}  // namespace lexorn

#endif  // LEXORN_APP_PERSONAL_LIST_H_
