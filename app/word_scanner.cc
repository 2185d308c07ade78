#include "app/word_scanner.h"

#include <cstring>

#include "app/word_delimiters.h"
#include "util/utf8.h"

namespace lexorn {

namespace {

bool hasDigit(const char* token, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    if (token[i] >= '0' && token[i] <= '9') return true;
  }
  return false;
}

}  // namespace

WordScanner::WordScanner(const Charset& charset, Options options, Sink sink)
    : charset_(charset), options_(options), sink_(std::move(sink)) {}

void WordScanner::reset() {
  pending_.clear();
  line_ = 1;
  lineColumns_ = 0;
}

void WordScanner::feed(char* piece, size_t length) {
  bool endsLine = length > 0 && (piece[length - 1] == '\n' || piece[length - 1] == '\r');
  length = std::strlen(piece);  // a NUL byte ends the text
  switch (options_.encoding) {
    case LineEncoding::kDetect:
      lineIsUtf8_ = readsAsUtf8(charset_, piece, length);
      break;
    case LineEncoding::kUtf8:
      lineIsUtf8_ = isValidUtf8(piece, length);
      break;
    case LineEncoding::kBytes:
      lineIsUtf8_ = false;
      break;
  }
  size_t columns = length;
  if (!lineIsUtf8_) {
    lineSubstitutions_.clear();
    scanTokens(piece, length, lineColumns_);
  } else {
    // One byte per character: offsets in the converted text are columns.
    convertLineFromUtf8(charset_, piece, length, &converted_, &lineSubstitutions_);
    columns = converted_.size();
    scanTokens(converted_.data(), converted_.size(), lineColumns_);
  }
  if (endsLine) {
    if (!options_.joinAcrossLines && !pending_.empty()) emitPendingAlone();
    ++line_;
    lineColumns_ = 0;
  } else {
    lineColumns_ += columns;
  }
}

void WordScanner::scanTokens(char* text, size_t length, size_t columnBase) {
  text_ = text;
  size_t start = 0;
  while (start < length) {
    size_t n = 0;
    while (start + n < length && !isWordDelimiter(static_cast<unsigned char>(text[start + n]))) {
      ++n;
    }
    text[start + n] = '\0';  // the delimiter, or the terminating NUL
    processToken(text + start, n, columnBase + start);
    start += n + 1;
  }
}

void WordScanner::processToken(char* token, size_t length, size_t column) {
  if (length == 0) return;
  if (!pending_.empty() && pendingLine_ == line_) emitPendingAlone();
  if (hasDigit(token, length) || token[0] == '-') return;
  size_t offset = static_cast<size_t>(token - text_);
  if (token[length - 1] == '-') {
    pending_.assign(token, length);
    pendingUtf8_ = lineIsUtf8_;
    pendingSubstitutions_.clear();
    if (lineIsUtf8_) appendSubstitutions(lineSubstitutions_, offset, length, 0, &pendingSubstitutions_);
    pendingLine_ = line_;
    pendingColumn_ = column;
    return;
  }
  ScannedWord scanned{token, 0, lineIsUtf8_, &wordSubstitutions_, line_, column};
  wordSubstitutions_.clear();
  size_t at = 0;
  if (!pending_.empty()) {
    // Hyphenated across a line end: the two halves are one word, which
    // stands where its first half does.
    size_t rest = length;
    if (pending_.size() + rest > kMaxJoinedWord) rest = kMaxJoinedWord - pending_.size();
    word_ = pending_;
    word_.append(token, rest);
    at = pending_.size();
    length = rest;
    wordSubstitutions_ = pendingSubstitutions_;
    scanned.word = word_.data();
    scanned.utf8 = pendingUtf8_ || lineIsUtf8_;
    scanned.line = pendingLine_;
    scanned.column = pendingColumn_;
    pending_.clear();
  }
  if (lineIsUtf8_) appendSubstitutions(lineSubstitutions_, offset, length, at, &wordSubstitutions_);
  sink_(scanned);
}

// The pending word has a token behind it on its own line (or its line is
// done and words are not joined across lines): a word of its own, checked
// without its trailing hyphens.
void WordScanner::emitPendingAlone() {
  word_ = pending_;
  pending_.clear();
  wordSubstitutions_ = pendingSubstitutions_;
  size_t trailing = 0;
  while (trailing < word_.size() && word_[word_.size() - 1 - trailing] == '-') ++trailing;
  ScannedWord scanned{word_.data(), trailing, pendingUtf8_, &wordSubstitutions_, pendingLine_,
                      pendingColumn_};
  sink_(scanned);
}

}  // namespace lexorn
