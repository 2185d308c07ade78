#ifndef LEXORN_AFFIX_AFFIX_PARSER_H_
#define LEXORN_AFFIX_AFFIX_PARSER_H_

#include <cstddef>
#include <string_view>

#include "affix/affix_tables.h"

namespace lexorn {

// Lines of an affix file longer than this minus one are cut to fit; the
// rest is skipped.
inline constexpr size_t kAffixLineBufferSize = 1028;

// Reads the bytes of an affix file into `out` (fresh, not yet finished).
// Returns 0, or 1 after writing to stderr the message of the error that
// ended the read; `out` then holds what was read before it.
int parseAffixText(std::string_view text, AffixTables* out);

}  // namespace lexorn

#endif  // LEXORN_AFFIX_AFFIX_PARSER_H_
