"""Text helpers shared by the build and the evaluation: the checker's own
word cutting, the 8-bit encoding and the hash that its seen-word memory uses.
"""

ENCODING = "iso8859-2"

# The 39 delimiter bytes of the command-line driver.
DELIMITERS = frozenset(
    b" ,_.;:@!#$%^&*(){}[]<>\\|/?\"\t\r\n`'~" + bytes([0x84, 0x94, 0x97, 0xAB, 0xBB, 0xF7]))

LOWER_VOWELS = "aáeéiíoóöőuúüű"
HUNGARIAN_LETTERS = "aábcdeéfghiíjklmnoóöőpqrstuúüűvwxyz"


def encode(text):
    """Unicode to ISO8859-2; characters outside the set become '?', which
    the checker treats as a delimiter."""
    return text.encode(ENCODING, "replace")


def decode(data):
    return data.decode(ENCODING)


def driver_words(lines):
    """Yields the words that the checker's driver hands to the spell checker
    for the given byte lines, in text order (repeats included).

    Mirrors the driver: cut at delimiters, skip empty tokens, tokens with a
    digit and tokens that begin with a hyphen; a token ending in a hyphen is
    held and joined with the next word.
    """
    pending = b""
    for line in lines:
        nul = line.find(b"\0")
        if nul >= 0:
            line = line[:nul]
        token = bytearray()
        tokens = []
        for b in line:
            if b in DELIMITERS:
                tokens.append(bytes(token))
                token = bytearray()
            else:
                token.append(b)
        if token:
            tokens.append(bytes(token))
        for tok in tokens:
            if not tok or any(0x30 <= b <= 0x39 for b in tok):
                continue
            if tok[0] == 0x2D:
                continue
            if tok[-1] == 0x2D:
                pending = tok
                continue
            word = pending + tok
            pending = b""
            yield word


def word_hash(word):
    """The checker's 32-bit word hash (bytes sign-extended)."""
    h = 0
    for i, b in enumerate(word):
        s = b - 256 if b >= 0x80 else b
        if i < 4:
            h = ((h << 8) | (s & 0xFFFFFFFF)) & 0xFFFFFFFF
        else:
            h = (((h << 5) | (h >> 27)) & 0xFFFFFFFF) ^ (s & 0xFFFFFFFF)
    return h


def is_lower_word(word):
    return word == word.lower()


def capitalisation(word):
    """'lower', 'initial', 'upper' or 'mixed' (as the checker classifies)."""
    if word.islower() or not any(c.isalpha() for c in word):
        return "lower"
    if word.isupper():
        return "upper"
    if word[0].isupper() and (len(word) == 1 or word[1:].islower() or
                              not any(c.isupper() for c in word[1:])):
        return "initial"
    return "mixed"
