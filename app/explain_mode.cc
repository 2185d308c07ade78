/*
 * Answers how the checker comes to accept or reject each operand, one line per word.
 * runExplainMode turns an operand that reads as UTF-8 into the dictionary's encoding, explainLine
 * words the checker's verdict, and the finished line goes back to UTF-8 only for such an operand.
 * The exit status is taken from the text of those lines.
 */
#include "app/explain_mode.h"

#include <cerrno>
#include <cstring>

#include "engine/text_conversion.h"
#include "engine/word_verdict.h"

namespace lexorn {

std::string explainLine(SpellChecker& checker, const std::string& word) {
  WordVerdict verdict = explainWord(checker, word.c_str(), true);
  std::string line = word + ": ";
  switch (verdict.kind) {
    case WordVerdict::Kind::kRejected:
      return line + "rejected";
    case WordVerdict::Kind::kNothingToCheck:
      return line + "nothing to check";
    case WordVerdict::Kind::kTableEntry:
      return line + "table entry " + verdict.root;
    case WordVerdict::Kind::kAffixed:
      return line + "affixed, stem " + verdict.root;
    case WordVerdict::Kind::kCompound:
      // A compound may come without its list of parts; root then gives the last one.
      if (verdict.parts.empty()) return line + "compound, last part " + verdict.root;
      line += "compound ";
      for (size_t i = 0; i < verdict.parts.size(); ++i) {
        if (i > 0) line += " + ";
        line += verdict.parts[i];
      }
      return line;
  }
  return line;
}

int runExplainMode(SpellChecker& checker, const Options& options, std::FILE* out) {
  const Charset& charset = *charsetFor(checker.encodingName().c_str());
  static const Substitutions kNone;
  bool allAccepted = true;
  bool failed = false;
  std::string converted;
  Substitutions substitutions;
  for (const std::string& word : options.operands) {
    bool utf8 = readsAsUtf8(charset, word.data(), word.size());
    std::string line;
    if (utf8 && convertLineFromUtf8(charset, word.data(), word.size(), &converted,
                                    &substitutions) &&
        converted.find(kUnmappableByte) != std::string::npos) {
      // A character the dictionary cannot hold: no word of it is known.
      line = word + ": rejected";
    } else {
      line = explainLine(checker, utf8 ? converted : word);
      if (utf8) {
        std::string back;
        convertWordToUtf8(charset, line.c_str(), kNone, &back);
        line = back;
      }
    }
    // Matches the ending of explainLine's rejection text, 10 being the length of ": rejected". A
    // change of that wording must be made here too, or a rejected word would give status 0.
    if (line.size() >= 10 && line.compare(line.size() - 10, 10, ": rejected") == 0) {
      allAccepted = false;
    }
    line += '\n';
    if (std::fwrite(line.data(), 1, line.size(), out) != line.size()) failed = true;
  }
  // Buffered output may fail only at this flush. A write failure outranks the verdicts and gives
  // 2.
  if (std::fflush(out) != 0) failed = true;
  if (failed) {
    std::fprintf(stderr, "lexorn: write error: %s\n", std::strerror(errno != 0 ? errno : EIO));
    return 2;
  }
  return allAccepted ? 0 : 1;
}

}  // namespace lexorn
