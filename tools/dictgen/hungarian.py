"""Hungarian sound rules used to spell out suffixes: vowel harmony, the
lengthening of a final a or e, and the doubling of a final consonant.

Suffixes are written as templates whose capital letters stand for the
harmonising vowels:
  A  a / e       Á  á / é       O  o / e / ö     Ó  ó / ő      U  u / ü
  Ú  ú / ű
  =  doubles the final consonant of what precedes (v after a vowel), as in
     -val, -vá: ház+=Al = házzal, rész+=Al = résszel, autó+=Al = autóval
  J  the j of the definite and imperative endings, which turns into the
     final sibilant of the stem: olvas+JA = olvassa, hoz+JA = hozza
"""

VOWELS = frozenset("aáeéiíoóöőuúüű")
BACK = frozenset("aáoóuú")
ROUNDED = frozenset("öőüű")
FRONT = frozenset("eé")
# i and í follow the word they are attached to.

DIGRAPHS = ("dzs", "sz", "zs", "cs", "gy", "ny", "ly", "ty", "dz")
SIBILANTS = ("sz", "zs", "dz", "s", "z")

BACK_HARMONY, FRONT_HARMONY, ROUNDED_HARMONY = "B", "F", "R"

_FORMS = {
    "A": {"B": "a", "F": "e", "R": "e"},
    "Á": {"B": "á", "F": "é", "R": "é"},
    "O": {"B": "o", "F": "e", "R": "ö"},
    "Ó": {"B": "ó", "F": "ő", "R": "ő"},
    "U": {"B": "u", "F": "ü", "R": "ü"},
    "Ú": {"B": "ú", "F": "ű", "R": "ű"},
}


def harmony_of(text, default):
    """The harmony that the last decisive vowel of `text` calls for."""
    for ch in reversed(text):
        if ch in BACK:
            return BACK_HARMONY
        if ch in ROUNDED:
            return ROUNDED_HARMONY
        if ch in FRONT:
            return FRONT_HARMONY
    return default


def stem_harmonies(word):
    """The harmonies a stem may take. The last vowel decides, except that
    i and í are passed over, and é is front after front vowels (függvény:
    függvényhez) but follows a back vowel before it (kávé: kávéhoz). Words
    with no other vowels than i, í and é may go either way (híd: hidak, but
    víz: vizek), and so may words without vowels."""
    seen_e_acute = False
    for ch in reversed(word):
        if ch in BACK:
            return (BACK_HARMONY,)
        if ch in ROUNDED or ch == "e":
            return (FRONT_HARMONY,) if seen_e_acute or ch == "e" else (ROUNDED_HARMONY,)
        if ch == "é":
            seen_e_acute = True
    return (BACK_HARMONY, FRONT_HARMONY)


def verb_harmonies(stem):
    """The harmonies of a verb stem: those of stem_harmonies, except that a
    stem whose last vowel is i or í takes front endings after a rounded
    vowel (tömörített, örökítem, not tömörítött)."""
    harmonies = stem_harmonies(stem)
    last = [ch for ch in stem if ch in VOWELS][-1:]
    if harmonies == (ROUNDED_HARMONY,) and last and last[0] in "ií":
        return (FRONT_HARMONY,)
    return harmonies


def ends_in_vowel(text):
    return bool(text) and text[-1] in VOWELS


def lengthen(text):
    """alma -> almá, kecske -> kecské: a final a or e before a suffix."""
    if text.endswith("a"):
        return text[:-1] + "á"
    if text.endswith("e"):
        return text[:-1] + "é"
    return text


def final_consonant(text):
    """The final consonant letter (a digraph counts as one) and whether it
    is already doubled, e.g. 'rész' -> ('sz', False), 'toll' -> ('l', True),
    'hossz' -> ('sz', True)."""
    for d in DIGRAPHS:
        if text.endswith(d):
            before = text[:-len(d)]
            return d, before.endswith(d[0])
    if not text:
        return "", False
    return text[-1], len(text) >= 2 and text[-2] == text[-1]


def double_final(text):
    """ház -> házz, rész -> réssz, toll -> toll, autó -> autóv."""
    if ends_in_vowel(text):
        return text + "v"
    cons, doubled = final_consonant(text)
    if doubled or not cons:
        return text
    return text[:-len(cons)] + cons[0] + cons


def sibilant_of(text):
    for s in SIBILANTS:
        if text.endswith(s):
            if s == "s" and text[-2:-1] in ("c", "z"):
                return None  # cs and zs (zs is listed before s)
            if s == "z" and text[-2:-1] in ("s", "d"):
                return None
            return s
    return None


def imperative_stem(text):
    """The stem with the imperative j merged in: várj, olvass, hozz,
    taníts, láss, fess, válassz, érts."""
    sib = sibilant_of(text)
    if sib:
        return double_final(text)
    if text.endswith("szt"):
        return text[:-3] + "ssz"
    if text.endswith("st"):
        return text[:-1] + "s"
    if text.endswith("ít"):
        return text + "s"
    if text.endswith("t"):
        if len(text) >= 2 and text[-2] in VOWELS:
            return text[:-1] + "ss"
        return text + "s"
    return text + "j"


def render(template, harmony, added=""):
    """Spells out the harmonising letters of `template`; the harmony of each
    letter comes from the suffix letters before it (`added` plus what is
    already spelled), falling back to the stem's `harmony`."""
    out = []
    for ch in template:
        forms = _FORMS.get(ch)
        if forms is None:
            out.append(ch)
        else:
            out.append(forms[harmony_of(added + "".join(out), harmony)])
    return "".join(out)


def attach(stem, piece, harmony, added, lengthens=True):
    """Attaches one suffix template to `stem`. Returns (new stem, new added
    suffix text)."""
    if not piece:
        return stem, added
    if lengthens:
        stem = lengthen(stem)
    if piece[0] == "=":
        doubled = double_final(stem)
        added_now = doubled[len(stem):] if doubled.startswith(stem) else ""
        rest = render(piece[1:], harmony, added + added_now)
        return doubled + rest, added + added_now + rest
    if piece[0] == "J":
        sib = sibilant_of(stem)
        if sib:
            doubled = double_final(stem)
            rest = render(piece[1:], harmony, added)
            return doubled + rest, added + rest
        piece = "j" + piece[1:]
    text = render(piece, harmony, added)
    return stem + text, added + text
