"""Misspellings made from correct words by the errors Hungarian writers
usually make: missing or wrong accents, wrong vowel length, single for
double consonants and back, j for ly and back, swapped, dropped, doubled
and neighbouring-key letters, and two words written as one.
"""

import random

ACCENT_DROP = {"á": "a", "é": "e", "í": "i", "ó": "o", "ö": "o", "ő": "o",
               "ú": "u", "ü": "u", "ű": "u"}
LENGTH_SWAP = {"a": "á", "á": "a", "e": "é", "é": "e", "i": "í", "í": "i",
               "o": "ó", "ó": "o", "ö": "ő", "ő": "ö", "u": "ú", "ú": "u",
               "ü": "ű", "ű": "ü"}
DIGRAPHS = ("sz", "zs", "cs", "gy", "ny", "ly", "ty")
CONSONANTS = set("bcdfghjklmnprstvz")
VOWELS = set("aáeéiíoóöőuúüű")

# Hungarian keyboard rows (QWERTZ with the accented letters).
_ROWS = ["öüó", "qwertzuiopőú", "asdfghjkléáű", "íyxcvbnm"]


def _neighbours():
    pos = {}
    for r, row in enumerate(_ROWS):
        for c, ch in enumerate(row):
            pos[ch] = (r, c)
    out = {}
    for ch, (r, c) in pos.items():
        out[ch] = [o for o, (r2, c2) in pos.items()
                   if o != ch and abs(r2 - r) <= 1 and abs(c2 - c) <= 1]
    return out


NEIGHBOURS = _neighbours()


def _positions(word, pred):
    return [i for i, ch in enumerate(word) if pred(i, ch)]


def _replace_one(word, rng, table):
    """Replaces one letter that `table` maps, chosen at random."""
    ps = _positions(word, lambda i, ch: ch in table)
    if not ps:
        return None
    i = rng.choice(ps)
    return word[:i] + table[word[i]] + word[i + 1:]


def drop_accent(word, rng):
    return _replace_one(word, rng, ACCENT_DROP)


def vowel_length(word, rng):
    return _replace_one(word, rng, LENGTH_SWAP)


def consonant_length(word, rng):
    """Doubles a single consonant (digraphs as ssz, ggy...) or makes a
    double one single."""
    options = []
    i = 0
    while i < len(word):
        d = next((d for d in DIGRAPHS if word.startswith(d, i)), None)
        if d:
            if i > 0 and word[i - 1] == d[0]:
                options.append(word[:i - 1] + word[i:])          # ssz -> sz
            else:
                options.append(word[:i] + d[0] + word[i:])       # sz -> ssz
            i += len(d)
            continue
        ch = word[i]
        if ch in CONSONANTS and 0 < i:
            if i + 1 < len(word) and word[i + 1] == ch:
                options.append(word[:i] + word[i + 1:])          # tt -> t
            elif word[i - 1] != ch:
                options.append(word[:i] + ch + word[i:])         # t -> tt
        i += 1
    return rng.choice(options) if options else None


def j_ly(word, rng):
    options = []
    for i in range(len(word)):
        if word.startswith("ly", i):
            options.append(word[:i] + "j" + word[i + 2:])
        elif word[i] == "j":
            options.append(word[:i] + "ly" + word[i + 1:])
    return rng.choice(options) if options else None


def swap(word, rng):
    ps = [i for i in range(len(word) - 1) if word[i] != word[i + 1]]
    if not ps:
        return None
    i = rng.choice(ps)
    return word[:i] + word[i + 1] + word[i] + word[i + 2:]


def drop(word, rng):
    i = rng.randrange(len(word))
    return word[:i] + word[i + 1:]


def double(word, rng):
    i = rng.randrange(len(word))
    return word[:i + 1] + word[i] + word[i + 1:]


def neighbour(word, rng):
    ps = _positions(word, lambda i, ch: ch in NEIGHBOURS)
    if not ps:
        return None
    i = rng.choice(ps)
    return word[:i] + rng.choice(NEIGHBOURS[word[i]]) + word[i + 1:]


# Two neighbouring words written as one make a misspelling when the first
# cannot start a compound: a function word, or a word with an inflection or
# an adjective ending. Two nouns written as one are mostly a correct
# compound in Hungarian (parancs mód -> parancsmód), so such pairs are not
# used.
FUNCTION_WORDS = frozenset("""
a az egy és vagy hogy nem is ha akkor mint mert de meg már még csak sem
nincs van volt lehet kell ez ezt azt amely amelyek ami amit aki minden más
mely pedig így úgy itt ott majd után előtt között szerint alatt felett
mellett nélkül helyett miatt együtt ebben abban erre arra ezek azok mind sok
több néhány nagyon tehát ezért azért valamint illetve ahol amikor mindig
soha is sőt viszont ugyanis például alább fenti alábbi""".split())
# Inflections and adjective endings; single letters are left out, since
# many nouns end in them (adat, lista, kapcsolás).
NON_COMPOUNDING_ENDINGS = (
    "ban", "ben", "ba", "be", "ból", "ből", "ra", "re", "ról", "ről", "nak",
    "nek", "val", "vel", "hoz", "hez", "höz", "tól", "től", "nál", "nél",
    "ni", "ja", "je", "ott", "ett", "ött", "ót", "őt", "át", "ét", "at", "et",
    "ot", "öt", "ai", "ei", "ak", "ek", "ok", "ök", "ik", "an", "en", "ul",
    "ül", "os", "es", "ös", "ú", "ű", "si", "ti", "li")


def wrongly_joined(first, second):
    return first in FUNCTION_WORDS or first.endswith(NON_COMPOUNDING_ENDINGS)


ERRORS = [
    ("accent", drop_accent), ("vowel-length", vowel_length),
    ("consonant-length", consonant_length), ("j-ly", j_ly), ("swap", swap),
    ("drop", drop), ("double", double), ("neighbour-key", neighbour),
]


def misspell(word, kind, rng):
    fn = dict(ERRORS)[kind]
    out = fn(word, rng)
    if out is None or out == word:
        return None
    return out


def make_cases(words, pairs, count, seed, is_real_word):
    """Returns [(kind, misspelt, correct)], cycling through the error kinds;
    misspellings that are real words (`is_real_word`) are left out, since
    no checker can see them. `pairs` are neighbouring words for the joined
    error; its correct answer is the two words with a blank."""
    rng = random.Random(seed)
    words = sorted(words)
    pairs = sorted(pairs)
    cases, seen = [], set()
    kinds = [k for k, _ in ERRORS] + ["joined"]
    attempts = 0
    skip = 0  # kinds given up on for the current case: they found nothing
    failures = 0
    while len(cases) < count and attempts < count * 50:
        attempts += 1
        if failures >= 50:
            skip, failures = skip + 1, 0
        kind = kinds[(len(cases) + skip) % len(kinds)]
        failures += 1
        if kind == "joined":
            if not pairs:
                continue
            a, b = rng.choice(pairs)
            bad, good = a + b, a + " " + b
        else:
            good = rng.choice(words)
            bad = misspell(good, kind, rng)
            if bad is None:
                continue
        if bad in seen or is_real_word(bad):
            continue
        seen.add(bad)
        cases.append((kind, bad, good))
        failures = 0
    return cases
