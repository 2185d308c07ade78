/*
 * Pulls a file or standard input through a LineReader into the scanner, piece by piece. The
 * reader's problem is looked at only after the loop, so words found before a failure have already
 * reached the scanner's sink.
 */
#include "app/text_source.h"

#include <sys/stat.h>

#include <cstdio>

#include "app/line_reader.h"
#include "platform/text_file.h"

namespace lexorn {

SourceResult scanTextFile(const std::string& name, const Charset& charset, bool acceptBinary,
                          WordScanner& scanner) {
  bool fromStdin = name == "-";
  std::FILE* file = fromStdin ? stdin : openForReading(name.c_str());
  if (file != nullptr && !fromStdin) {
    // A directory can open for reading on POSIX systems; it is turned away here, so it counts as
    // cannot open and not as a read error.
    struct stat info;
    if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
      std::fclose(file);
      file = nullptr;
    }
  }
  if (file == nullptr) {
    std::fprintf(stderr, "Error - cannot open the %s\n", name.c_str());
    return SourceResult::kCannotOpen;
  }
  LineReader::Options options;
  options.charset = &charset;
  options.acceptBinary = acceptBinary;
  LineReader reader(file, options);
  char piece[LineReader::kMaxPiece + 1];
  size_t length;
  while ((length = reader.next(piece)) > 0) scanner.feed(piece, length);
  // Drops a hyphen-ended word still waiting at the end of the text and sets the line count back to
  // 1, so nothing carries over into the next source.
  scanner.reset();
  if (!fromStdin) std::fclose(file);
  const char* shown = fromStdin ? "standard input" : name.c_str();
  switch (reader.problem()) {
    case LineReader::Problem::kNone:
      return SourceResult::kRead;
    case LineReader::Problem::kReadError:
      std::fprintf(stderr, "Error - cannot read the %s\n", shown);
      break;
    case LineReader::Problem::kNotText:
      std::fprintf(stderr, "Error - %s is not a text file\n", shown);
      break;
    case LineReader::Problem::kUtf16WithoutMark:
      std::fprintf(stderr,
                   "Error - %s looks like UTF-16 text without a byte-order mark; "
                   "save it as UTF-8 or with the mark\n",
                   shown);
      break;
  }
  return SourceResult::kReadProblem;
}

}  // namespace lexorn
