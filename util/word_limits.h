#ifndef LEXORN_UTIL_WORD_LIMITS_H_
#define LEXORN_UTIL_WORD_LIMITS_H_

// The fixed sizes of the checker's word handling, in one place. Every word,
// stem and candidate is built in a stack buffer of kWordBufferSize bytes;
// the length limits below keep them, with the one byte that insertion or a
// separator adds and the terminator, inside it.

namespace lexorn {

// Size of every working word buffer, terminator included.
inline constexpr int kWordBufferSize = 104;

// A word of this many bytes or more is rejected without a lookup.
inline constexpr int kMaxCheckedWordLength = 100;

// The longest word that gets suggestions; its candidates have at most one
// byte more.
inline constexpr int kMaxSuggestedWordLength = 99;

// At most this many suggestions are listed for one word.
inline constexpr int kMaxSuggestions = 15;

static_assert(kMaxCheckedWordLength < kWordBufferSize);
static_assert(kMaxSuggestedWordLength + 1 < kWordBufferSize);

}  // namespace lexorn

#endif  // LEXORN_UTIL_WORD_LIMITS_H_
