#ifndef LEXORN_APP_WORD_DELIMITERS_H_
#define LEXORN_APP_WORD_DELIMITERS_H_

namespace lexorn {

// The 39 bytes that cut a line into tokens: ASCII punctuation and white
// space, and the Windows-1250 marks for double low-9 and right double
// quotation marks, em dash, both angle quotation marks and the division
// sign. The hyphen-minus, the soft hyphen, '+', '=' and all letters and
// digits are not among them.
inline constexpr char kWordDelimiters[] =
    " ,_.;:@!#$%^&*(){}[]<>\\|/?\"\t\r\n`'~\x84\x94\x97\xAB\xBB\xF7";

// True when byte `c` (taken as unsigned) is one of kWordDelimiters.
bool isWordDelimiter(unsigned char c);

}  // namespace lexorn

#endif  // LEXORN_APP_WORD_DELIMITERS_H_
