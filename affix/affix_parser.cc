// Reading the affix file: keyword lines, the REP table and PFX/SFX blocks.

#include "affix/affix_parser.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "affix/condition.h"
#include "archive/resource_archive.h"
#include "util/strings.h"

namespace lexorn {

namespace {

constexpr char kDefaultVowels[] = "aeiouAEIOU";

// The non-empty fields of a line cut at single blanks, as views into the
// line. Tabs are not separators. Field 0 is the keyword. Every field is
// counted; no handler reads beyond the first kKept.
class Fields {
 public:
  static constexpr size_t kKept = 5;

  explicit Fields(const char* line) {
    for (const char* p = line; *p != '\0';) {
      if (*p == ' ') {
        ++p;
        continue;
      }
      const char* start = p;
      while (*p != '\0' && *p != ' ') ++p;
      if (count_ < kKept) kept_[count_] = std::string_view(start, static_cast<size_t>(p - start));
      ++count_;
    }
  }

  size_t size() const { return count_; }
  std::string_view operator[](size_t i) const { return kept_[i]; }

 private:
  std::string_view kept_[kKept];
  size_t count_ = 0;
};

bool startsWith(const char* line, const char* keyword) {
  return std::strncmp(line, keyword, std::strlen(keyword)) == 0;
}

// "0" in a strip or append field stands for the empty string.
std::string_view affixField(std::string_view field) {
  return field == "0" ? std::string_view() : field;
}

void printError(const char* message) { std::fputs(message, stderr); }

// Reads the next row line of a table or block into `line`. A table whose
// rows run past the end of the data sees empty lines there, which fail like
// any row that lacks its fields.
void readRow(char* line, std::string_view text, size_t* position) {
  if (readBufferLine(text.data(), position, text.size(), line,
                     kAffixLineBufferSize) < 0) {
    line[0] = '\0';
  }
  chompLine(line);
}

// Reads one affix file into its tables. Handlers return 0, or 1 after
// printing the message of an error that ends the read.
class Parser {
 public:
  explicit Parser(AffixTables* out) : t_(*out) {}
  int parseText(std::string_view text);

 private:
  int parseTry(const char* line);
  int parseSet(const char* line);
  int parseCompoundFlag(const char* line);
  int parseCompoundFirst(const char* line);
  int parseCompoundLast(const char* line);
  int parseCompoundWord(const char* line);
  int parseForbiddenWord(const char* line);
  int parseCompoundMin(const char* line);
  int parseAccent(const char* line);
  int parseCompoundSyllable(const char* line);
  int parseSyllableNum(const char* line);
  int parseReplacementTable(char* line, std::string_view text, size_t* position);
  int parseAffixBlock(char* line, bool isPrefix, std::string_view text, size_t* position);

  AffixTables& t_;
};

}  // namespace

int parseAffixText(std::string_view text, AffixTables* out) { return Parser(out).parseText(text); }

int Parser::parseText(std::string_view text) {
  char line[kAffixLineBufferSize];
  size_t position = 0;
  while (readBufferLine(text.data(), &position, text.size(), line, sizeof line) >= 0) {
    chompLine(line);
    // No keyword begins with another, so at most one of them matches.
    int result = 0;
    if (startsWith(line, "TRY")) {
      result = parseTry(line);
    } else if (startsWith(line, "SET")) {
      result = parseSet(line);
    } else if (startsWith(line, "COMPOUNDFLAG")) {
      result = parseCompoundFlag(line);
    } else if (startsWith(line, "COMPOUNDFIRST")) {
      result = parseCompoundFirst(line);
    } else if (startsWith(line, "COMPOUNDLAST")) {
      result = parseCompoundLast(line);
    } else if (startsWith(line, "COMPOUNDWORD")) {
      result = parseCompoundWord(line);
    } else if (startsWith(line, "FORBIDDENWORD")) {
      result = parseForbiddenWord(line);
    } else if (startsWith(line, "COMPOUNDMIN")) {
      result = parseCompoundMin(line);
    } else if (startsWith(line, "COMPOUNDSYLLABLE")) {
      result = parseCompoundSyllable(line);
    } else if (startsWith(line, "ACCENT")) {
      result = parseAccent(line);
    } else if (startsWith(line, "SYLLABLENUM")) {
      result = parseSyllableNum(line);
    } else if (startsWith(line, "REP")) {
      result = parseReplacementTable(line, text, &position);
    } else if (startsWith(line, "PFX")) {
      result = parseAffixBlock(line, true, text, &position);
    } else if (startsWith(line, "SFX")) {
      result = parseAffixBlock(line, false, text, &position);
    }
    // Any other line (comments, blank lines, lines starting with a blank,
    // unknown words) is skipped silently.
    if (result != 0) return 1;
  }
  return 0;
}

namespace {

// The value field of a keyword line that takes one value. Prints why and
// returns nothing when the keyword was already set or the line lacks it.
std::optional<std::string_view> keywordValue(const char* line, bool alreadySet,
                                             const char* duplicateMessage,
                                             const char* missingMessage) {
  if (alreadySet) {
    printError(duplicateMessage);
    return std::nullopt;
  }
  Fields fields(line);
  if (fields.size() < 2) {
    printError(missingMessage);
    return std::nullopt;
  }
  return fields[1];
}

// The handlers of the one-string and one-flag keywords differ only in their
// messages.
int parseStringLine(const char* line, std::optional<std::string>* value,
                    const char* duplicateMessage, const char* missingMessage) {
  std::optional<std::string_view> field =
      keywordValue(line, value->has_value(), duplicateMessage, missingMessage);
  if (!field) return 1;
  *value = std::string(*field);
  return 0;
}

int parseFlagLine(const char* line, unsigned char* flag, const char* duplicateMessage,
                  const char* missingMessage) {
  std::optional<std::string_view> field =
      keywordValue(line, *flag != 0, duplicateMessage, missingMessage);
  if (!field) return 1;
  *flag = static_cast<unsigned char>((*field)[0]);
  return 0;
}

}  // namespace

int Parser::parseTry(const char* line) {
  return parseStringLine(line, &t_.tryString, "error: duplicate TRY strings\n",
                         "error: missing TRY information\n");
}

int Parser::parseSet(const char* line) {
  return parseStringLine(line, &t_.encodingName, "error: duplicate SET strings\n",
                         "error: missing SET information\n");
}

int Parser::parseCompoundFlag(const char* line) {
  return parseFlagLine(line, &t_.compoundFlag, "error: duplicate compound flags used\n",
                       "error: missing compound flag information\n");
}

int Parser::parseCompoundFirst(const char* line) {
  return parseFlagLine(line, &t_.compoundFirstFlag, "error: duplicate compound first flags used\n",
                       "error: missing compound first flag information\n");
}

int Parser::parseCompoundLast(const char* line) {
  return parseFlagLine(line, &t_.compoundLastFlag, "error: duplicate compound last flags used\n",
                       "error: missing compound last flag information\n");
}

int Parser::parseForbiddenWord(const char* line) {
  return parseFlagLine(line, &t_.forbiddenFlag, "error: duplicate forbidden word flags used\n",
                       "error: missing forbidden flag information\n");
}

int Parser::parseCompoundWord(const char* line) {
  // Only a stored flag string counts as a duplicate: a first line with a
  // number alone does not block a second one.
  if (t_.compoundWordFlags) {
    printError("error: duplicate compoundword flags used\n");
    return 1;
  }
  Fields fields(line);
  if (fields.size() < 2) {
    printError("error: missing compound word information\n");
    return 1;
  }
  t_.compoundWordMax = parseDecimal(fields[1]);
  if (fields.size() > 2) t_.compoundWordFlags = std::string(fields[2]);
  return 0;
}

int Parser::parseCompoundMin(const char* line) {
  Fields fields(line);
  if (fields.size() < 2) {
    printError("error: missing compound min information\n");
    return 1;
  }
  t_.compoundMin = parseDecimal(fields[1]);
  if (t_.compoundMin < 1 || t_.compoundMin > 50) t_.compoundMin = 3;
  return 0;
}

int Parser::parseCompoundSyllable(const char* line) {
  Fields fields(line);
  if (fields.size() < 2) {
    printError("error: missing compoundsyllable information\n");
    return 1;
  }
  t_.syllableMax = parseDecimal(fields[1]);
  t_.setVowels(std::string(fields.size() > 2 ? fields[2] : std::string_view(kDefaultVowels)));
  return 0;
}

int Parser::parseAccent(const char* line) {
  if (t_.accentPair) {
    printError("error: duplicate accent strings used\n");
    return 1;
  }
  // A failed line stores nothing, so no half or uneven pair ever reaches the
  // suggester.
  Fields fields(line);
  if (fields.size() < 3) {
    printError("error: missing accent information\n");
    return 1;
  }
  if (fields[1].size() != fields[2].size()) {
    printError("error: the length of two accent strings not equal\n");
    return 1;
  }
  t_.accentPair = AccentPair{std::string(fields[1]), std::string(fields[2])};
  return 0;
}

int Parser::parseSyllableNum(const char* line) {
  Fields fields(line);
  if (fields.size() < 2) {
    printError("error: missing cpdsyllablenum information\n");
    return 1;
  }
  t_.syllableNumFlags = std::string(fields[1]);
  return 0;
}

int Parser::parseReplacementTable(char* line, std::string_view text, size_t* position) {
  if (t_.replacementCount != 0) {
    printError("error: duplicate REP tables used\n");
    return 1;
  }
  Fields fields(line);
  if (fields.size() < 2) {
    printError("error: missing replacement table information\n");
    return 1;
  }
  // A count below 1 stays stored: it means that there is no table.
  t_.replacementCount = parseDecimal(fields[1]);
  if (t_.replacementCount < 1) {
    printError("incorrect number of entries in replacement table\n");
    return 1;
  }
  // Rows are collected as they are read rather than for the stated count,
  // which may be far larger than the data.
  for (int k = 0; k < t_.replacementCount; ++k) {
    readRow(line, text, position);
    Fields row(line);
    if (row.size() < 3 || row[0].substr(0, 3) != "REP") {
      printError("error: replacement table is corrupt\n");
      // Only rows read in full stay, so every counted row has both strings.
      t_.replacementCount = static_cast<int>(t_.replacements.size());
      return 1;
    }
    t_.replacements.push_back(ReplacementPair{std::string(row[1]), std::string(row[2])});
  }
  return 0;
}

int Parser::parseAffixBlock(char* line, bool isPrefix, std::string_view text,
                                size_t* position) {
  Fields header(line);
  unsigned char flag = header.size() > 1 ? static_cast<unsigned char>(header[1][0]) : 0;
  if (header.size() < 4) {
    std::fprintf(stderr, "error: affix %c header has insufficient data in line %s\n", flag, line);
    return 1;
  }
  uint16_t crossProduct = header[2][0] == 'Y' ? 1 : 0;
  int rowCount = parseDecimal(header[3]);

  // No rule of a block exists before all of its rows have been read.
  std::vector<AffixRow> rows;
  // Sized once (a row takes a line of at least ten bytes), so that growing
  // it leaves no freed pieces among the rules.
  if (rowCount > 0) rows.reserve(std::min<size_t>(rowCount, text.size() / 10 + 1));
  for (int j = 0; j < rowCount; ++j) {
    readRow(line, text, position);
    Fields fields(line);
    if (fields.size() >= 2 && static_cast<unsigned char>(fields[1][0]) != flag) {
      std::fprintf(stderr, "error: affix %c is corrupt near line %s\n", flag, line);
      printError("error: possible incorrect count\n");
      return 1;
    }
    if (fields.size() < 5) {
      std::fprintf(stderr, "error: affix %c is corrupt near line %s\n", flag, line);
      return 1;
    }
    AffixRow row;
    row.crossProduct = crossProduct;
    row.flag = flag;
    row.strip = t_.store.keep(affixField(fields[2]));
    row.append = t_.store.keep(affixField(fields[3]));
    row.conditions = t_.store.keepCondition(fields[4]);
    rows.push_back(row);
  }
  for (const AffixRow& row : rows) {
    if (isPrefix) {
      t_.prefixLists.add(PrefixRule(row));
    } else {
      t_.suffixLists.add(SuffixRule(row, t_.store.keep(reverseDup(row.append))));
    }
  }
  return 0;
}

}  // namespace lexorn
