#ifndef LEXORN_DICTIONARY_WORD_ENTRY_H_
#define LEXORN_DICTIONARY_WORD_ENTRY_H_

#include <cstdint>

namespace lexorn {

// One word of the dictionary with its affix flags. The strings are owned by
// the WordTable; everyone else holds non-owning pointers to entries, valid
// while the table lives.
struct WordEntry {
  int16_t wordLength = 0;
  int16_t flagCount = 0;        // bytes in `flags`; 0 when there are none
  uint32_t tag = 0;             // the table's own hash of the word
  const char* word = nullptr;   // NUL-terminated
  const char* flags = nullptr;  // NUL-terminated one-byte flags, or nullptr
                                // when the line had no '/'

  // True when the first flagCount bytes of `flags` contain `flag`.
  bool hasFlag(unsigned char flag) const {
    for (int i = 0; i < flagCount; ++i) {
      if (static_cast<unsigned char>(flags[i]) == flag) return true;
    }
    return false;
  }
};

}  // namespace lexorn

#endif  // LEXORN_DICTIONARY_WORD_ENTRY_H_
