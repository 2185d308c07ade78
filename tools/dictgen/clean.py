"""Noise filters for the attested word forms.

The OCR word list holds case variants, spellings without accents and foreign
words next to the real Hungarian forms. These filters keep one spelling per
word in the case that the checker needs, and drop what is more likely a
mistake than a word.
"""

import re

from text import ENCODING

ACCENTED = "áéíóöőúüűÁÉÍÓÖŐÚÜŰ"
PLAIN = "aeiooouuuAEIOOOUUU"
_DEACCENT = str.maketrans(ACCENTED, PLAIN)

# Letters of Hungarian words (native and borrowed), and the hyphen.
_ALLOWED = re.compile(r"^[a-zA-ZáéíóöőúüűÁÉÍÓÖŐÚÜŰ]+(-[a-zA-ZáéíóöőúüűÁÉÍÓÖŐÚÜŰ]+)*$")
# Spellings that native words do not have: w, q, x, and a y that is not part
# of the digraphs gy, ly, ny, ty.
_FOREIGN = re.compile(r"[wqx]|(^|[^gdlnt])y|th|ck|sh|ph|ou|ea|ee(?!s)|oo")


def deaccent(word):
    return word.translate(_DEACCENT)


def is_wellformed(word):
    """Letters and inner hyphens only, encodable in the dictionary's
    8-bit set, and short enough for the checker's buffers."""
    if not _ALLOWED.match(word):
        return False
    try:
        data = word.encode(ENCODING)
    except UnicodeEncodeError:
        return False
    return 1 <= len(data) < 100


def looks_foreign(word):
    return bool(_FOREIGN.search(word.lower()))


def adds_accents(plain, accented):
    """Number of positions where `accented` puts an accented vowel in place
    of the plain vowel of `plain`; -1 when the two differ otherwise."""
    if len(plain) != len(accented):
        return -1
    n = 0
    for a, b in zip(plain, accented):
        if a == b:
            continue
        if b in ACCENTED and deaccent(b) == a:
            n += 1
        else:
            return -1
    return n


def drop_case_copies(words):
    """Keeps a capitalised or all-capitals form only when no lower-case (or,
    for capitals, no capitalised) form of it exists: the checker tries the
    lower-case form of such words first."""
    present = set(words)
    out = []
    for w in words:
        low = w.lower()
        if w != low:
            if low in present:
                continue
            if w.isupper() and len(w) > 1:
                cap = w[0] + w[1:].lower()
                if cap in present or len(w) > 5:
                    # Long all-capitals words are headings, usually written
                    # without their accents.
                    continue
        out.append(w)
    return out


def drop_unaccented_copies(words, protected=frozenset()):
    """Drops a word when another attested word equals it with accents added
    on two or more vowels (a word typed without its accents). Words that
    differ by a single accent are both kept: pairs like kerek and kerék are
    both real. Words in `protected` are always kept."""
    groups = {}
    for w in words:
        groups.setdefault(deaccent(w), []).append(w)
    out = []
    for w in words:
        if w in protected:
            out.append(w)
            continue
        group = groups[deaccent(w)]
        if len(group) > 1 and any(adds_accents(w, o) >= 2 for o in group):
            continue
        out.append(w)
    return out


def clean_attested(words, protected=frozenset()):
    """The full filter chain; keeps the input order's determinism by
    returning a sorted list."""
    ws = sorted({w for w in words if is_wellformed(w)})
    ws = [w for w in ws if w in protected or not looks_foreign(w)]
    ws = drop_case_copies(ws)
    ws = drop_unaccented_copies(ws, protected)
    return sorted(set(ws))


_LENGTH_PAIRS = {"a": "á", "á": "a", "e": "é", "é": "e", "i": "í", "í": "i",
                 "o": "óöő", "ó": "oöő", "ö": "őoó", "ő": "öoó", "u": "úüű",
                 "ú": "uüű", "ü": "űuú", "ű": "üuú"}
_DIGRAPHS = ("sz", "zs", "cs", "gy", "ny", "ly", "ty")


def near_spellings(word):
    """The words one usual slip away from `word`: another accent or vowel
    length, a letter doubled or a double one made single (digraphs as a
    whole), j for ly and back, two neighbours swapped. A word with an extra
    letter is not taken for a slip: too many real words are another word
    plus a letter (matematikai, matematika)."""
    out = set()
    n = len(word)
    for i, ch in enumerate(word):
        for other in _LENGTH_PAIRS.get(ch, ""):
            out.add(word[:i] + other + word[i + 1:])
        if i + 1 < n and word[i + 1] == ch:
            out.add(word[:i] + word[i + 1:])        # a doubled letter made single
        out.add(word[:i] + ch + word[i:])           # a letter doubled
        if i + 1 < n and word[i] != word[i + 1]:
            out.add(word[:i] + word[i + 1] + word[i] + word[i + 2:])
        if ch == "j":
            out.add(word[:i] + "ly" + word[i + 1:])
        if word.startswith("ly", i):
            out.add(word[:i] + "j" + word[i + 2:])
        for d in _DIGRAPHS:
            if word.startswith(d, i):
                if i > 0 and word[i - 1] == d[0]:
                    out.add(word[:i - 1] + word[i:])
                else:
                    out.add(word[:i] + d[0] + word[i:])
    out.discard(word)
    return out
