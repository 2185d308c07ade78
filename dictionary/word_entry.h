#ifndef LEXORN_DICTIONARY_WORD_ENTRY_H_
#define LEXORN_DICTIONARY_WORD_ENTRY_H_

#include <cstdint>

namespace lexorn {

// One word of the dictionary with its affix flags. The strings are owned by
// the WordTable; everyone else holds non-owning pointers to entries, valid
// while the table lives.
//
// Sixteen bytes with 64-bit pointers (twelve with 32-bit ones), since the
// table holds one per listed word: the flags are stored right after the
// word's terminator, so they need no pointer of their own.
struct WordEntry {
  const char* word = nullptr;  // NUL-terminated, followed by the flags
  uint32_t tag = 0;            // the table's own hash of the word
  uint16_t wordLength : 15 = 0;
  uint16_t hasFlagText : 1 = 0;  // the line had a '/'
  int16_t flagCount = 0;         // bytes in flags(); 0 when there are none

  // NUL-terminated one-byte flags, or nullptr when the line had no '/'.
  const char* flags() const { return hasFlagText ? word + wordLength + 1 : nullptr; }

  // True when `flag` is not 0 and is the entry's first flag (where the
  // forbidden flag marks a listed word that must be refused).
  bool firstFlagIs(unsigned char flag) const {
    return flag != 0 && flagCount > 0 && static_cast<unsigned char>(word[wordLength + 1]) == flag;
  }

  // True when the first flagCount bytes of the flags contain `flag`.
  bool hasFlag(unsigned char flag) const {
    const char* f = word + wordLength + 1;
    for (int i = 0; i < flagCount; ++i) {
      if (static_cast<unsigned char>(f[i]) == flag) return true;
    }
    return false;
  }
};

static_assert(sizeof(WordEntry) == sizeof(const char*) + 8,
              "one entry per listed word: keep it small");

}  // namespace lexorn

#endif  // LEXORN_DICTIONARY_WORD_ENTRY_H_
