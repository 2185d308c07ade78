/*
 * Answers an editor's requests line by line, checking words and adding them to the personal list.
 * runPipeMode reads the lines, hands each to one PipeSession and writes what comes back.
 * handleLine tells commands from text: text goes through checkText, whose scanner calls answerWord
 * for each word it reports, and commands that bring a word go through addWord. The session appends
 * answers and messages to strings and leaves the streams to runPipeMode, while terse mode and
 * taught words last from line to line.
 */
#include "app/pipe_mode.h"

#include <cerrno>
#include <cstring>

#include "engine/case_table.h"
#include "engine/word_verdict.h"

namespace lexorn {

const char kPipeVersionLine[] = "@(#) Lexorn pipe protocol 3.1.20, version 1.0";

namespace {

// The first characters of command lines; any other line is text.
constexpr char kCommandCharacters[] = "^!%*&@#+-~`$";

}  // namespace

PipeSession::PipeSession(SpellChecker& checker, PersonalList* personal, PipeEncoding encoding)
    : judge_(checker), personal_(personal), encoding_(encoding) {}

bool PipeSession::handleLine(std::string_view line, std::string* out, std::string* errors) {
  // The test for an empty line must come first, as an empty view has no first character. Such a
  // line is text and gets just the closing empty line.
  if (line.empty() || std::strchr(kCommandCharacters, line[0]) == nullptr) {
    checkText(line, 0, out);
    return true;
  }
  switch (line[0]) {
    case '^':
      // The caret is cut off but still counted: in "^alma xyz" the scanner finds "xyz" at column
      // 5, and the answer says 6.
      checkText(line.substr(1), 1, out);
      return true;
    case '!':
      terse_ = true;
      break;
    case '%':
      terse_ = false;
      break;
    // The two flags of addWord are lower-casing and listing: "*" keeps the case and lists the
    // word, "&" lower-cases and lists it, "@" does neither.
    case '*':
      addWord(line.substr(1), false, true, errors);
      break;
    case '&':
      addWord(line.substr(1), true, true, errors);
      break;
    case '@':
      addWord(line.substr(1), false, false, errors);
      break;
    case '#':
      if (personal_ != nullptr) {
        std::string error;
        if (!personal_->save(&error)) *errors += "lexorn: error: " + error + "\n";
      }
      break;
    default:
      // Text-mode switches, settings and unknown commands.
      break;
  }
  return false;
}

void PipeSession::checkText(std::string_view text, size_t offsetBase, std::string* out) {
  WordScanner::Options options;
  options.encoding = encoding_ == PipeEncoding::kUtf8 ? WordScanner::LineEncoding::kUtf8
                                                      : WordScanner::LineEncoding::kBytes;
  // Each line is answered before the next is read, so a word with a final hyphen cannot wait for
  // its second half.
  options.joinAcrossLines = false;
  WordScanner scanner(judge_.charset(), options,
                      [&](ScannedWord& word) { answerWord(word, offsetBase, out); });
  // The line comes without its end, and no call after feed closes the text. The added line feed
  // ends the last word, so its answer comes before the empty line below.
  piece_.assign(text);
  piece_ += '\n';
  scanner.feed(piece_.data(), piece_.size());
  *out += '\n';
}

void PipeSession::answerWord(ScannedWord& word, size_t offsetBase, std::string* out) {
  std::string offset = std::to_string(word.column + offsetBase);
  if (judge_.judge(word, true, &suggestions_)) {
    // Leaves before explainWord, whose result would not be printed in terse mode.
    if (terse_) return;
    // The explanation is asked for the word without its trailing hyphens, so "alma-" is looked up
    // as "alma".
    std::string checked(word.word, std::strlen(word.word) - word.trailingHyphens);
    WordVerdict verdict = explainWord(judge_.checker(), checked.c_str(), false);
    switch (verdict.kind) {
      case WordVerdict::Kind::kAffixed:
        *out += "+ " + judge_.textOf(verdict.root, word.utf8) + "\n";
        break;
      case WordVerdict::Kind::kCompound:
        *out += "-\n";
        break;
      default:
        *out += "*\n";
        break;
    }
    return;
  }
  std::string text = judge_.textOf(word);
  if (suggestions_.empty()) {
    *out += "# " + text + " " + offset + "\n";
    return;
  }
  *out += "& " + text + " " + std::to_string(suggestions_.size()) + " " + offset + ":";
  for (size_t i = 0; i < suggestions_.size(); ++i) {
    *out += i == 0 ? " " : ", ";
    *out += judge_.textOf(suggestions_[i], word.utf8);
  }
  *out += "\n";
}

void PipeSession::addWord(std::string_view text, bool lowerCase, bool toList,
                          std::string* errors) {
  // One entry in the list's own syntax ("word" or "word/model"), in the
  // pipe's encoding; a malformed one is ignored, as the protocol has no
  // answer for it.
  PersonalEntry entry;
  std::string problem;
  if (!parsePersonalEntry(text, judge_.charset(), encoding_ == PipeEncoding::kUtf8, &entry,
                          &problem)) {
    return;
  }
  // Comes after parsing, when the word is in the checker's charset, and before teaching and
  // listing, so that both get the same form. The model keeps its case.
  if (lowerCase) makeAllLower(judge_.checker().caseTable(), entry.word.data());
  if (!teachPersonalWord(judge_.checker(), entry)) {
    *errors += "lexorn: warning: \"" + judge_.textOf(entry.model, true) +
               "\" is not a known word; \"" + judge_.textOf(entry.word, true) +
               "\" is added without endings\n";
  }
  // The entry is listed, model included, even when the model was unknown. A repeated entry is no
  // error, so the result is ignored.
  if (toList && personal_ != nullptr) personal_->add(entry);
}

int runPipeMode(SpellChecker& checker, PersonalList* personal, PipeEncoding encoding,
                std::FILE* in, std::FILE* out) {
  PipeSession session(checker, personal, encoding);
  std::string answer;
  std::string errors;
  auto write = [&](const std::string& text) {
    return text.empty() || std::fwrite(text.data(), 1, text.size(), out) == text.size();
  };
  answer = std::string(kPipeVersionLine) + "\n";
  // Flushed at once, because a client may wait for the banner before it sends anything.
  bool ok = write(answer) && std::fflush(out) == 0;
  std::string line;
  char buffer[4096];
  while (ok && std::fgets(buffer, sizeof buffer, in) != nullptr) {
    line += buffer;
    // fgets hands over at most 4095 characters, so a longer line is gathered over several rounds.
    // The end-of-file test lets a last line without a line feed through.
    if (line.back() != '\n' && !std::feof(in)) continue;  // a longer line
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    answer.clear();
    errors.clear();
    bool flush = session.handleLine(line, &answer, &errors);
    line.clear();
    if (!errors.empty()) {
      std::fputs(errors.c_str(), stderr);
      std::fflush(stderr);
    }
    // After a text line the client waits for its answer, so the output cannot stay in the buffer.
    // A failed write or flush ends the loop.
    ok = write(answer) && (!flush || std::fflush(out) == 0);
  }
  if (ok && std::fflush(out) != 0) ok = false;
  if (!ok) {
    // The C standard does not promise that a failed write sets errno; with 0 the message would
    // report success, so EIO is used.
    std::fprintf(stderr, "lexorn: write error: %s\n", std::strerror(errno != 0 ? errno : EIO));
    return 1;
  }
  return 0;
}

}  // namespace lexorn
