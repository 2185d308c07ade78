#include "util/strings.h"

#include <climits>
#include <cstring>

namespace lexorn {

std::optional<std::string> splitToken(const char** cursor, char delimiter) {
  const char* start = *cursor;
  if (start == nullptr || *start == '\0') return std::nullopt;
  const char* end = std::strchr(start, delimiter);
  // strchr finds the terminator when asked for NUL, and stepping past that would leave the text,
  // so a NUL delimiter takes the rest as one token.
  if (end == nullptr || delimiter == '\0') {
    size_t n = std::strlen(start);
    *cursor = start + n;
    return std::string(start, n);
  }
  *cursor = end + 1;
  return std::string(start, end - start);
}

void chompLine(char* line) {
  size_t n = std::strlen(line);
  if (n == 0) return;
  if (line[n - 1] == '\n' || line[n - 1] == '\r') line[n - 1] = '\0';
  // Uses the length from before the first cut, so "a\rb" also becomes "a".
  if (n >= 2 && line[n - 2] == '\r') line[n - 2] = '\0';
}

std::string reverseDup(std::string_view text) {
  return std::string(text.rbegin(), text.rend());
}

int isPrefixOf(const char* prefix, const char* text) {
  while (*prefix != '\0') {
    // A shorter text stops here, as its NUL differs from the prefix byte.
    if (*prefix != *text) return 0;
    ++prefix;
    ++text;
  }
  return 1;
}

int parseDecimal(const char* text) { return parseDecimal(std::string_view(text)); }

int parseDecimal(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > INT_MAX) value = INT_MAX + 1LL;  // keeps -INT_MIN representable
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

}  // namespace lexorn
