#ifndef LEXORN_UTIL_STRINGS_H_
#define LEXORN_UTIL_STRINGS_H_

#include <optional>
#include <string>
#include <string_view>

namespace lexorn {

// Cuts the next token off *cursor at the byte `delimiter`.
// Returns nothing, leaving *cursor as it is, when the text at *cursor is
// empty. Otherwise returns the bytes up to the first delimiter (not included)
// and moves *cursor just past it; without a delimiter returns the rest and
// moves *cursor to the terminating NUL. Two delimiters in a row give an empty
// token; a delimiter at the very end gives no empty token after it.
std::optional<std::string> splitToken(const char** cursor, char delimiter);

// Removes one trailing LF or CR in place; then, if the line still has at
// least one byte before a final CR (judged on the length it had on entry),
// cuts it at that CR. So "a\r\n", "a\n", "a\r" all become "a".
void chompLine(char* line);

// The bytes of `text` in reverse order.
std::string reverseDup(std::string_view text);

// 1 when `text` begins with `prefix` (an empty prefix begins every text),
// else 0.
int isPrefixOf(const char* prefix, const char* text);

// Reads a decimal number the way C's atoi does: leading white space, one
// optional sign, then digits up to the first non-digit; 0 without digits.
// Saturates instead of overflowing on absurdly long digit runs.
int parseDecimal(const char* text);
// The same over the bytes of `text` only, as if they were NUL-terminated.
int parseDecimal(std::string_view text);

}  // namespace lexorn

#endif  // LEXORN_UTIL_STRINGS_H_
