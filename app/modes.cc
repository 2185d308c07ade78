/*
 * Sets up and starts the modes other than plain checking of text. runOtherMode answers the version
 * request at once; for the rest it builds a checker, has loadPersonalList teach it the user's
 * words, and passes both the checker and the options on to the chosen mode, whose result becomes
 * the exit status.
 */
#include "app/modes.h"

#include <cstdio>
#include <string>

#include "app/explain_mode.h"
#include "app/pipe_mode.h"
#include "app/report_mode.h"
#include "engine/text_conversion.h"

namespace lexorn {

std::unique_ptr<PersonalList> loadPersonalList(SpellChecker& checker, const Options& options) {
  if (!options.hasPersonal) return nullptr;
  auto list = std::make_unique<PersonalList>(options.personalPath,
                                             *charsetFor(checker.encodingName().c_str()));
  std::string warning;
  if (!list->load(&warning)) {
    std::fprintf(stderr, "%s\n", warning.c_str());
    std::fflush(stderr);
    return list;  // empty, and never saved over the file
  }
  const Charset& charset = *charsetFor(checker.encodingName().c_str());
  static const Substitutions kNone;
  for (const PersonalEntry& entry : list->entries()) {
    // The entry is kept even when its model is unknown; only the endings are lost. Both words are
    // held in the dictionary's encoding and converted for the message.
    if (!teachPersonalWord(checker, entry)) {
      std::string word;
      std::string model;
      convertWordToUtf8(charset, entry.word.c_str(), kNone, &word);
      convertWordToUtf8(charset, entry.model.c_str(), kNone, &model);
      std::fprintf(stderr,
                   "lexorn: warning: personal word list %s: \"%s\" is not a known word; \"%s\" "
                   "is taken without endings\n",
                   options.personalPath.c_str(), model.c_str(), word.c_str());
    }
  }
  std::fflush(stderr);
  return list;
}

int runOtherMode(const Options& options) {
  if (options.mode == Mode::kPipeVersion) {
    std::printf("%s\n", kPipeVersionLine);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  // Static because stdout goes on using the buffer after this function returns, up to the final
  // flush at exit. It must be set before anything is written to stdout.
  static char outputBuffer[1 << 16];
  std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
  SpellChecker checker;
  std::unique_ptr<PersonalList> personal = loadPersonalList(checker, options);
  switch (options.mode) {
    case Mode::kPipe:
      // The list stays owned here and outlives the pipe session; the pointer is null when no list
      // was named.
      return runPipeMode(checker, personal.get(), options.encoding, stdin, stdout);
    case Mode::kList:
      return runListMode(checker, options, stdout);
    case Mode::kReport:
      return runReportMode(checker, options, stdout);
    case Mode::kExplain:
      return runExplainMode(checker, options, stdout);
    default:
      return 2;
  }
}

}  // namespace lexorn
