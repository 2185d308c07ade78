/*
 * Reads a list of words from bytes, checks it, writes it back and teaches its entries to the spell
 * checker. Lines pass from parsePersonalList through parsePersonalEntry to partProblem, and
 * entries stay in the dictionary's encoding until formatPersonalList writes them. PersonalList
 * holds them between load and save: a failed load blocks saving, and added_ tells save whether
 * there is work. save parses the file again inside updateFile's callback and takes over the merged
 * list only when the update succeeds.
 */
#include "app/personal_list.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/word_delimiters.h"
#include "dictionary/word_table.h"
#include "engine/case_table.h"
#include "engine/text_conversion.h"
#include "platform/replace_file.h"
#include "util/utf8.h"

namespace lexorn {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Why `part` cannot be a word or model, or nullptr when it can. A word
// must also come back unchanged from UTF-8, so that a list saved in either
// encoding reads the same (a no-break space would come back as a blank).
const char* partProblem(std::string_view part, const Charset& charset) {
  if (part.empty()) return "an empty word";
  if (part.size() >= static_cast<size_t>(SpellChecker::kMaxWordLength)) return "a word too long";
  for (char c : part) {
    if (c == kUnmappableByte) return "a character that Hungarian text cannot hold";
    // A NUL has to be refused before the c_str() below, which would end the word there. The cast
    // keeps accented letters from being passed as negative numbers where char is signed.
    if (c == '\0' || isWordDelimiter(static_cast<unsigned char>(c))) {
      return "a blank or punctuation inside a word";
    }
  }
  static const Substitutions kNone;
  std::string utf8;
  std::string back;
  Substitutions substitutions;
  convertWordToUtf8(charset, std::string(part).c_str(), kNone, &utf8);
  if (!convertLineFromUtf8(charset, utf8.data(), utf8.size(), &back, &substitutions) ||
      back != part) {
    return "a character that cannot be written back";
  }
  return nullptr;
}

// Word and model both count, so "alma" and "alma/fa" are two entries. The search is linear in the
// length of the list.
bool contains(const std::vector<PersonalEntry>& entries, const PersonalEntry& entry) {
  return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

}  // namespace

bool parsePersonalEntry(std::string_view line, const Charset& charset, bool utf8,
                        PersonalEntry* entry, std::string* problem) {
  while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
  const char* why = nullptr;
  // Declared out here because line becomes a view into it and is read until the end of the
  // function.
  std::string converted;
  if (line.empty()) {
    why = "an empty line";
  } else if (line.find('\0') != std::string_view::npos) {
    why = "a NUL byte";
  } else if (line.size() >= 8 * static_cast<size_t>(SpellChecker::kMaxWordLength)) {
    // Two parts of up to kMaxWordLength characters, of up to four bytes.
    why = "an entry too long";
  } else if (utf8) {
    Substitutions substitutions;
    if (!convertLineFromUtf8(charset, line.data(), line.size(), &converted, &substitutions)) {
      why = "text that is not UTF-8";
    }
    line = converted;
  }
  if (why == nullptr) {
    // Without a slash, substr(0, npos) takes the whole line and the model stays empty. With one,
    // an empty model is an error: "alma" passes and "alma/" does not. In "a/b/c" the model comes
    // out as "b/c", which gives the '/' message before partProblem sees it.
    size_t slash = line.find('/');
    entry->word.assign(line.substr(0, slash));
    entry->model.clear();
    if (slash != std::string_view::npos) {
      entry->model.assign(line.substr(slash + 1));
      why = entry->model.find('/') != std::string::npos ? "more than one '/'"
                                                         : partProblem(entry->model, charset);
    }
    if (why == nullptr) why = partProblem(entry->word, charset);
  }
  if (why != nullptr) *problem = why;
  return why == nullptr;
}

bool parsePersonalList(std::string_view text, const Charset& charset,
                       std::vector<PersonalEntry>* entries, bool* utf8, std::string* problem) {
  entries->clear();
  // The mark has to go before lines are cut, or it would become part of the first word. The
  // encoding is then settled once for the whole text: a single byte that is not UTF-8 has all the
  // lines read as 8-bit.
  if (text.substr(0, 3) == kByteOrderMark) text.remove_prefix(3);
  *utf8 = isValidUtf8(text.data(), text.size());
  size_t lineNumber = 0;
  while (!text.empty()) {
    // Blank lines are counted as well, so the number in a message matches an editor's.
    ++lineNumber;
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    PersonalEntry entry;
    std::string why;
    if (!parsePersonalEntry(line, charset, *utf8, &entry, &why)) {
      *problem = "line " + std::to_string(lineNumber) + ": " + why;
      entries->clear();
      return false;
    }
    if (!contains(*entries, entry)) entries->push_back(std::move(entry));
  }
  return true;
}

std::string formatPersonalList(const std::vector<PersonalEntry>& entries, const Charset& charset,
                               bool utf8) {
  static const Substitutions kNone;
  std::string text;
  std::string converted;
  for (const PersonalEntry& entry : entries) {
    std::string line = entry.word;
    if (!entry.model.empty()) line += "/" + entry.model;
    if (utf8) {
      convertWordToUtf8(charset, line.c_str(), kNone, &converted);
      text += converted;
    } else {
      text += line;
    }
    text += '\n';
  }
  // An 8-bit list whose bytes happen to form valid UTF-8 (a capital before
  // a foreign small letter: \xD0\xBF) would read back as UTF-8, and wrongly
  // or not at all; it is written in UTF-8, which reads back the same.
  if (!utf8 && isValidUtf8(text.data(), text.size())) {
    // The test above fails when utf8 is true, so the call nests only once.
    return formatPersonalList(entries, charset, true);
  }
  return text;
}

// The charset is kept as a reference and must outlive the list.
PersonalList::PersonalList(std::string path, const Charset& charset)
    : path_(std::move(path)), charset_(charset) {}

bool PersonalList::load(std::string* warning) {
  entries_.clear();
  added_.clear();
  std::string text;
  int error = readWholeFile(path_, &text);
  // utf8_ keeps its value, true in a new object, so a list that starts without a file is written
  // in UTF-8.
  if (error == ENOENT) return true;
  std::string problem;
  if (error != 0) {
    problem = std::strerror(error);
  } else if (parsePersonalList(text, charset_, &entries_, &utf8_, &problem)) {
    return true;
  }
  // entries_ is empty here whichever step failed. Nothing sets usable_ back to true, so this
  // object refuses to save from now on.
  usable_ = false;
  *warning = "lexorn: warning: personal word list " + path_ + " not used (" + problem + ")";
  return false;
}

bool PersonalList::add(const PersonalEntry& entry) {
  if (contains(entries_, entry)) return false;
  entries_.push_back(entry);
  added_.push_back(entry);
  return true;
}

bool PersonalList::save(std::string* error) {
  if (!usable_) {
    *error = "the personal word list " + path_ + " could not be read, so it is not overwritten";
    return false;
  }
  if (added_.empty()) return true;
  // What is on the disk now, with what this run added behind it.
  std::vector<PersonalEntry> merged;
  bool utf8 = utf8_;
  std::string problem;
  int result = updateFile(path_, [&](const std::string& current, int readError,
                                     std::string* next) {
    merged.clear();
    if (readError == 0 && !parsePersonalList(current, charset_, &merged, &utf8, &problem)) {
      return EINVAL;
    }
    // An empty text counts as valid UTF-8 and would turn an 8-bit list into UTF-8, so the encoding
    // of the last load or save is used.
    if (readError != 0 || current.empty()) utf8 = utf8_;
    // The whole of entries_ is merged, not just added_, so an entry that another process removed
    // from the file comes back.
    for (const PersonalEntry& entry : entries_) {
      if (!contains(merged, entry)) merged.push_back(entry);
    }
    *next = formatPersonalList(merged, charset_, utf8);
    return 0;
  });
  // problem is filled only when the callback's parse failed, which tells the two messages apart.
  // entries_ and added_ are unchanged, so a later save tries again.
  if (result != 0) {
    *error = !problem.empty()
                 ? path_ + " has changed and is now malformed (" + problem + "); not overwritten"
                 : "cannot save " + path_ + ": " + std::strerror(result);
    return false;
  }
  entries_ = std::move(merged);
  added_.clear();
  utf8_ = utf8;
  return true;
}

bool teachPersonalWord(SpellChecker& checker, const PersonalEntry& entry) {
  WordTable* table = checker.wordTable();
  const WordEntry* model = nullptr;
  bool known = true;
  if (!entry.model.empty()) {
    // The case forms that checkWord tries, as the learning directive does.
    char cleaned[SpellChecker::kWordBufferSize];
    CaseKind kind;
    int trailingDots;
    if (entry.model.size() < static_cast<size_t>(SpellChecker::kMaxWordLength) &&
        classifyWord(checker.caseTable(), cleaned, entry.model.c_str(), &kind, &trailingDots) > 0) {
      // The lower case form goes first: "Alma" finds alma. A name that the dictionary holds only
      // with its capital, such as "Kossuth", fails there and is found by the lookup of cleaned
      // below.
      if (kind == InitialCap || kind == AllCaps) {
        char lower[SpellChecker::kWordBufferSize];
        std::strcpy(lower, cleaned);
        makeAllLower(checker.caseTable(), lower);
        model = checker.lookupWord(lower);
      }
      if (model == nullptr) model = checker.lookupWord(cleaned);
    }
    known = model != nullptr;
  }
  // A word the table holds already keeps its flags, even when the entry names a model; the result
  // still tells whether the model was found.
  if (table == nullptr || table->lookup(entry.word.c_str()) != nullptr) return known;
  // Inserted beside the learned words' allowance, which stays the text's.
  table->insert(entry.word.c_str(), static_cast<int>(entry.word.size()),
                model != nullptr ? model->flags() : nullptr, model != nullptr ? model->flagCount : 0);
  return known;
}

}  // namespace lexorn
