#ifndef LEXORN_APP_TEXT_SOURCE_H_
#define LEXORN_APP_TEXT_SOURCE_H_

#include <string>

#include "app/word_scanner.h"
#include "engine/charset.h"

namespace lexorn {

enum class SourceResult { kRead, kCannotOpen, kReadProblem };

// Reads the text file `name` ("-": standard input) to its end as the
// default mode does (LineReader, the same pieces) and feeds it to
// `scanner`. A file that cannot be opened or read to its end is reported
// on standard error with the default mode's messages.
SourceResult scanTextFile(const std::string& name, const Charset& charset, bool acceptBinary,
                          WordScanner& scanner);

}  // namespace lexorn

#endif  // LEXORN_APP_TEXT_SOURCE_H_
