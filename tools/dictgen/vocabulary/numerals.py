"""Numerals written in letters, with their endings.

Hungarian joins a numeral into one word up to two thousand (huszonhárom,
kétszázötven) and inflects only its last element, whose stem often
changes: három gives hármat, hárman, harmadik; tíz gives tizet, tizedik
but tízen, tízes. So each last element is described once, with its
irregular stems, and the forms of a whole numeral are the element's forms
behind the numeral's other elements (huszonhármat, kétszázadik). The
forms are listed as they are; the -as/-es nouns, the ordinals used as
nouns of school years (harmadikos) and the fractions (harmad) take the
regular noun paradigm, the -szoros/-szeres adjectives that of an
adjective.
"""

import collections

# The stems of a last element: the word itself; its accusative; the
# collective (hárman); the instrumental (hárommal); the -as/-es noun; the
# ordinal (harmadik); the fraction (harmad); the multiplicative (háromszor);
# the superessive (háromon), or None where usage wavers (ezer).
Element = collections.namedtuple(
    "Element", "word acc collective instr noun ordinal fraction times on harmony")

BACK, FRONT, ROUND = "back", "front", "round"

_ELEMENTS = [
    Element("egy", "egyet", None, "eggyel", "egyes", "egyedik", None, "egyszer", "egyen", FRONT),
    Element("kettő", "kettőt", "ketten", "kettővel", "kettes", "kettedik", None, "kétszer",
            "kettőn", ROUND),
    Element("három", "hármat", "hárman", "hárommal", "hármas", "harmadik", "harmad",
            "háromszor", "háromon", BACK),
    Element("négy", "négyet", "négyen", "néggyel", "négyes", "negyedik", "negyed",
            "négyszer", "négyen", FRONT),
    Element("öt", "ötöt", "öten", "öttel", "ötös", "ötödik", "ötöd", "ötször", "ötön", ROUND),
    Element("hat", "hatot", "hatan", "hattal", "hatos", "hatodik", "hatod", "hatszor",
            "haton", BACK),
    Element("hét", "hetet", "heten", "héttel", "hetes", "hetedik", "heted", "hétszer",
            "héten", FRONT),
    Element("nyolc", "nyolcat", "nyolcan", "nyolccal", "nyolcas", "nyolcadik", "nyolcad",
            "nyolcszor", "nyolcon", BACK),
    Element("kilenc", "kilencet", "kilencen", "kilenccel", "kilences", "kilencedik",
            "kilenced", "kilencszer", "kilencen", FRONT),
    Element("tíz", "tizet", "tízen", "tízzel", "tízes", "tizedik", "tized", "tízszer",
            "tízen", FRONT),
    Element("húsz", "húszat", "húszan", "hússzal", "húszas", "huszadik", "huszad",
            "húszszor", "húszon", BACK),
    Element("harminc", "harmincat", "harmincan", "harminccal", "harmincas", "harmincadik",
            "harmincad", "harmincszor", "harmincon", BACK),
    Element("negyven", "negyvenet", "negyvenen", "negyvennel", "negyvenes", "negyvenedik",
            "negyvened", "negyvenszer", "negyvenen", FRONT),
    Element("ötven", "ötvenet", "ötvenen", "ötvennel", "ötvenes", "ötvenedik", "ötvened",
            "ötvenszer", "ötvenen", FRONT),
    Element("hatvan", "hatvanat", "hatvanan", "hatvannal", "hatvanas", "hatvanadik",
            "hatvanad", "hatvanszor", "hatvanon", BACK),
    Element("hetven", "hetvenet", "hetvenen", "hetvennel", "hetvenes", "hetvenedik",
            "hetvened", "hetvenszer", "hetvenen", FRONT),
    Element("nyolcvan", "nyolcvanat", "nyolcvanan", "nyolcvannal", "nyolcvanas",
            "nyolcvanadik", "nyolcvanad", "nyolcvanszor", "nyolcvanon", BACK),
    Element("kilencven", "kilencvenet", "kilencvenen", "kilencvennel", "kilencvenes",
            "kilencvenedik", "kilencvened", "kilencvenszer", "kilencvenen", FRONT),
    Element("száz", "százat", "százan", "százzal", "százas", "századik", "század",
            "százszor", "százon", BACK),
    Element("ezer", "ezret", "ezren", "ezerrel", "ezres", "ezredik", "ezred", "ezerszer",
            None, FRONT),
    Element("millió", "milliót", "millióan", "millióval", "milliós", "milliomodik",
            "milliomod", "milliószor", "millión", BACK),
    Element("milliárd", "milliárdot", "milliárdan", "milliárddal", "milliárdos",
            "milliárdodik", "milliárdod", "milliárdszor", "milliárdon", BACK),
]
ELEMENTS = {e.word: e for e in _ELEMENTS}

ONES = ["", "egy", "kettő", "három", "négy", "öt", "hat", "hét", "nyolc", "kilenc"]
TENS = ["", "tíz", "húsz", "harminc", "negyven", "ötven", "hatvan", "hetven",
        "nyolcvan", "kilencven"]
# Tíz and húsz take -en and -on before the ones (tizenhárom, huszonhárom).
TENS_BEFORE_ONES = ["", "tizen", "huszon"] + TENS[3:]

# Case endings that follow the element's own word, by its harmony.
_CASES = {
    BACK: "nak ban ba ból ra ról tól hoz nál ig ért ként".split(),
    FRONT: "nek ben be ből re ről től hez nél ig ért ként".split(),
    ROUND: "nek ben be ből re ről től höz nél ig ért ként".split(),
}
# Endings of an ordinal: its cases, and those of its possessive form,
# which dates use (május harmadikán, harmadikáig, harmadikai).
_ORDINAL_ENDINGS = {
    BACK: "at nak ban ba ból ra ról tól hoz nál kal ig on ként "
          "a án ára áig ai ától át".split(),
    FRONT: "et nek ben be ből re ről től hez nél kel ig en ként "
           "e én ére éig ei étől ét".split(),
}
_TIMES_ORDINAL = {BACK: "szor", FRONT: "szer", ROUND: "ször"}


def _ordinal_harmony(element):
    """The ordinal of a rounded element takes the unrounded front endings
    (ötödiket, ötödiken, tizenkettediket); after ötödik the choice of
    -hez or -höz wavers, so neither is listed."""
    return BACK if element.harmony == BACK else FRONT


def attributive(word):
    """The form before a noun or another element: kettő becomes két
    (tizenkét, kétszáz)."""
    return word[:-len("kettő")] + "két" if word.endswith("kettő") else word


def numeral_word(n):
    """The numeral of 1 <= n <= 999 in letters (kétszázötvenhárom)."""
    assert 1 <= n <= 999
    hundreds, rest = divmod(n, 100)
    out = ""
    if hundreds:
        out = (attributive(ONES[hundreds]) if hundreds > 1 else "") + "száz"
    tens, ones = divmod(rest, 10)
    if tens and ones:
        out += TENS_BEFORE_ONES[tens] + ONES[ones]
    else:
        out += TENS[tens] + ONES[ones]
    return out


def _split(word):
    """(the elements before the last, the last element)."""
    for e in sorted(ELEMENTS, key=len, reverse=True):
        if word.endswith(e):
            return word[:-len(e)], ELEMENTS[e]
    raise ValueError(word)


def forms(word, ordinal_endings=True):
    """Every listed form of the numeral `word`: its cases, accusative,
    collective, instrumental, multiplicatives, and its ordinal with its
    endings (only the accusative without `ordinal_endings`)."""
    head, e = _split(word)
    out = [word, head + e.acc, head + e.instr, head + e.times]
    out += [word + c for c in _CASES[e.harmony]]
    if e.collective:
        out.append(head + e.collective)
    if e.on:
        out.append(head + e.on)
    # The ordinal: első and második stand alone, but tizenegyedik and
    # tizenkettedik in a longer numeral.
    if head or e.word not in ("egy", "kettő"):
        ordinal = head + e.ordinal
        harmony = _ordinal_harmony(e)
        out.append(ordinal)
        out += [ordinal + x for x in _ORDINAL_ENDINGS[harmony]
                if (ordinal_endings or x in ("at", "et")) and
                not (e.word == "öt" and x == "hez")]
        # The multiplicative of the ordinal follows its own last vowel
        # (harmadszor, ötödször, but tizenkettedszer).
        times = ROUND if e.word == "öt" else harmony
        out.append(ordinal[:-2] + _TIMES_ORDINAL[times])
    if word != attributive(word):
        out.append(attributive(word))
    return out


def _numbers():
    """(numeral, whether its ordinal takes every ending) for the numerals
    that are written in letters often enough to list: all below one
    hundred and the hundreds, with every ending of the ordinal, and the
    tens of the hundreds (kétszázötven) and the round thousands, millions
    and billions."""
    common = list(range(1, 100)) + list(range(100, 1000, 100))
    words = [(numeral_word(n), True) for n in common]
    words += [(numeral_word(n), False) for n in range(110, 1000, 10) if n % 100]
    multipliers = list(range(1, 21)) + [25] + list(range(30, 100, 10)) + \
        list(range(100, 1000, 100))
    for big in ("ezer", "millió", "milliárd"):
        for m in multipliers:
            if big == "milliárd" and m > 100:
                continue
            if m == 1 and big == "ezer":
                words.append((big, True))
            else:
                words.append((attributive(numeral_word(m)) + big, False))
                if m == 1:
                    words.append((big, True))
    return words


def _hours():
    """The time of day of the hours: egykor, tizenkettőkor, huszonnégykor."""
    return [numeral_word(n) + "kor" for n in range(1, 25)]


# Plural forms of the round numerals as nouns (ezrek, százával).
_PLURALS = """
százak százakat százával ezrek ezreket ezreknek ezrekben ezrével
tízezrek tízezreket tízezrével százezrek százezreket
milliók milliókat milliókban milliókra milliókkal milliónyi
milliárdok milliárdokat milliárdokkal
mindketten mindhárman mindnégyen mindöten
""".split()

_KINDS = list(range(1, 11)) + [20, 100]


def _kinds():
    """kétféle, háromfélét, kétféleképpen."""
    out = []
    for n in _KINDS:
        w = attributive(numeral_word(n))
        out += [w + "féle", w + "félét", w + "féleképpen"]
    return out + ["ezerféle"]


def listed_forms():
    """The numeral forms listed as they are, in a fixed order."""
    seen, out = set(), []
    for w in [f for n, full in _numbers() for f in forms(n, full)] + _hours() + _kinds() + \
            _PLURALS:
        if w not in seen:
            seen.add(w)
            out.append(w)
    return out


def _school_years():
    """The pupils of a school year: másodikos, ötödikes, tizenkettedikes."""
    out = []
    for n in range(2, 13):
        head, e = _split(numeral_word(n))
        if n == 2:
            out.append("másodikos")
            continue
        out.append(head + e.ordinal + ("os" if e.harmony == BACK else "es"))
    return out


def _nouns():
    """The -as/-es nouns of the digits, tens, hundreds and banknotes
    (ötös, hatvanas, ötszázas, húszezres), the fractions and the pupils of
    the school years."""
    values = list(range(1, 13)) + list(range(20, 100, 10)) + list(range(100, 1000, 100))
    out = []
    for n in values:
        head, e = _split(numeral_word(n))
        out.append(head + e.noun)
    for m in (1, 2, 5, 10, 20):
        out.append(("" if m == 1 else attributive(numeral_word(m))) + "ezres")
    out += ["milliós", "milliárdos"]
    out += [e.fraction for e in _ELEMENTS if e.fraction]
    out += "egyharmad kétharmad egynegyed háromnegyed egyötöd egytized".split()
    return out + _school_years()


def _adjectives():
    """The -szoros/-szeres/-szörös adjectives (háromszoros, ötszörös)."""
    out = []
    for n in list(range(2, 11)) + [20, 100]:
        head, e = _split(numeral_word(n))
        times = head + e.times
        out.append(times + {"szor": "os", "szer": "es", "ször": "ös"}[times[-4:]])
    return out + ["ezerszeres", "milliószoros", "kétharmados"]


NOUNS = " ".join(_nouns())
ADJECTIVES = " ".join(_adjectives())
FORMS = listed_forms()
