"""Which words stand in compounds, and in which place.

The checker accepts a compound when every part carries the compound flag
`Y`; a part with `=` only ends a compound, one with `_` only starts a whole
word. Every word given a place here widens what the checker accepts, so the
rules keep to the parts that Hungarian joins: nouns, first and last. Words
that Hungarian writes apart from the next one stay out: adjectives in
front of a noun (rövid távon, szép idő), inflected forms (időben, közben),
function words.
"""

import collections

from flags import COMPOUND_FLAG, COMPOUND_LAST_FLAG, NOUN_FAMILIES, VERB_FAMILIES

# Endings that make an adjective, adverb or participle of another word:
# such words stand in no compound. The endings after the first group are
# also the last letters of many plain nouns (gyűrű, kocsi, város, leves,
# fül), which are told apart by looking for the word they would be made of.
_ALWAYS_DERIVED = ("talan", "telen", "tlan", "tlen", "ható", "hető", "tt")
_MAYBE_DERIVED = ("ú", "ű", "i", "os", "es", "ös", "as", "ul", "ül", "an", "en")

_VOWELS = frozenset("aáeéiíoóöőuúüű")
_LENGTHEN = {"a": "á", "e": "é", "i": "í", "o": "ó", "ö": "ő", "u": "ú", "ü": "ű"}

# Adjectives that start many compounds of their own meaning (nagyváros,
# kisbolt, feketerigó, hidegfront, nehézipar, szabadidő, felsőoktatás,
# édesvíz, sötétkék): they keep the full compound flag. Every other
# adjective only ends compounds (sötétkék, hófehér, vízálló), since an
# adjective run together with the noun after it is the usual joining slip
# (rövidtávon, szépidő).
FIRST_PART_ADJECTIVES = frozenset("""
nagy kis fekete fehér zöld sárga kék szürke barna vörös piros hideg meleg
száraz nehéz gyors sötét mély beteg idős öreg fiatal szabad alsó felső belső
külső idegen magyar vak vad szent néma kemény lágy puha kerek fél teli
dupla
""".split()) | frozenset(
    # Nouns with a comparative of their own (délebb, keletebb).
    "dél észak kelet nyugat hossz pápa".split())

# Adjectives and case forms that start compounds of their own meaning
# (édesvíz, finomliszt, nemesfém, vegyesbolt, lilakáposzta, magánélet,
# magánszemély): they are first parts whatever their shape or paradigm
# says.
LEXICAL_FIRST_PARTS = frozenset("édes finom nemes vegyes lila magán".split())
FIRST_PART_ADJECTIVES |= LEXICAL_FIRST_PARTS


# Postpositions of direction, spelt like a noun with the possessor's -é
# (fel, mell, köz): they stand in no compound.
DIRECTION_WORDS = frozenset("felé fölé mellé közé elé mögé alá alája".split())

# Adverbs of place that are verbal prefixes too (bennmarad): run together
# with the word before or after them they are joined slips or a doubled
# letter (jövőbenn for jövőben), never a compound part.
PLACE_ADVERBS = frozenset("benn bent fenn fent lenn lent kinn kint".split())


# Short words that often stand in compounds. Two-letter parts make many
# chance compounds, so only these have a place; the other short words of
# two letters stand in none. Those that read like an ending take only the
# place where that cannot happen: ős starts a word (őshaza, őskor; as a last
# part it would pass ködős for ködös), hó starts one (hóember, hóesés), lé
# ends one (halászlé, gyümölcslé).
SHORT_PARTS = {
    "fa": "Y", "tó": "Y", "út": "Y", "kő": "Y", "hő": "Y", "mű": "Y",
    "év": "Y", "ív": "Y", "ág": "Y", "fő": "Y", "tű": "Y", "fű": "Y",
    "öv": "Y",
    "ős": "_", "hó": "_", "lé": "=",
    # Short parts that the headwords lack: had (hadsereg, hadvezér), web
    # (weboldal), and -ság/-ség after a compound (dombság, mezőség).
    "had": "Y", "web": "Y", "ság": "=", "ség": "=",
    # Price and salt start and end many compounds (árlista, alapár,
    # sóbánya, konyhasó). The week ends them (munkahét, könyvhét); as the
    # numeral seven it is written apart from the next word (hét nap).
    "ár": "Y", "só": "Y", "hét": "=",
    # Mud starts compounds (sárfürdő); as a last part its possessive would
    # hide a doubled s (írássára for írására).
    "sár": "_",
}


# Nouns spelt like a word made with an ending of a word that the
# dictionary knows (város of vár, ingatlan of ingat, szarvas of szarv,
# ágyú of ágy): they stand in compounds as nouns (városrész, ingatlanpiac,
# szarvasgerinc, ágyúgolyó). Many nouns in -s are adjectives too (egyes,
# ötös, motoros), written apart from the next word: they are not listed.
NOUNS_SPELT_LIKE_DERIVED = frozenset("""
város fiú villamos ingatlan halott küldött farkas szarvas fazekas kocsis
lovas hajós ágyú tanú teknős rétes fagyi énekes nyugdíjas kapus
""".split())


# Particles of the everyday vocabulary that are common nouns too
# (pont: csúcspont, kódpont, pontszám): they stand in compounds as nouns.
NOUNS_SPELT_LIKE_PARTICLES = frozenset(["pont"])


# Case endings and suffixes that the headword list holds as entries of
# their own: as compound parts they would let a misspelt ending pass
# (bokanál, egyházaval, sokkszor).
ENDING_WORDS = frozenset("""
nak nek nál nél val vel ban ben ból ből ról ről hoz hez höz tól től
ért ként szor szer ször tat tet
""".split())
# The same endings without their accent (hibakent for hibaként, kent
# being no noun): as parts they would hide the dropped accent.
ENDING_WORDS |= frozenset(w.translate(str.maketrans("áéíóőúű", "aeioöuü"))
                          for w in ENDING_WORDS)


def cut_off(word, is_headword):
    """True for a word of the web text that is no headword but a headword
    without its last letter or two (kérdé of kérdés, változa of
    változat, ponto of pontos): a word cut at a line end, whose forms
    are forms of the whole word cut the same way."""
    if is_headword(word):
        return False
    return any(is_headword(word + x) for x in _TAILS)


# The last letters that cut-off words lack most often.
_TAILS = ("s", "t", "k", "z", "sz", "ny", "ly", "gy", "l", "n", "r")


def _stems(word, ending):
    """The words `word` could be made of with `ending`: the rest, the rest
    with a lengthened last vowel (heti of hét, szépen of szép), and for
    -ú/-ű and -s after a vowel the rest without j or with the vowel
    (revíziójú, betűs)."""
    rest = word[:-len(ending)]
    out = [rest]
    if rest:
        out.append(rest[:-1] + _LENGTHEN.get(rest[-1], rest[-1]))
    if len(rest) >= 2 and rest[-2] in _LENGTHEN:
        out.append(rest[:-2] + _LENGTHEN[rest[-2]] + rest[-1])
    if ending in ("ú", "ű") and rest.endswith("j"):
        out.append(rest[:-1])
    if ending in ("os", "es", "ös", "as"):
        out.append(word[:-1])
    return [s for s in out if len(s) >= 2]


def made_by_ending(word, is_word):
    """True when `word` is an adjective, adverb or participle made with an
    ending from another word that `is_word` accepts (napi, hosszú, városi,
    magyarul, szépen, olvasott), false for a plain word with the same last
    letters (kocsi, leves, fül, szappan). `is_word` should accept nouns and
    adjectives only: these endings make no adjective of a verb, so gyűrű is
    no word of gyűr."""
    if word in NOUNS_SPELT_LIKE_DERIVED:
        return False
    if word.endswith(_ALWAYS_DERIVED):
        return True
    for ending in _MAYBE_DERIVED:
        if word.endswith(ending) and len(word) > len(ending):
            stems = _stems(word, ending)
            if ending in ("ú", "ű"):
                # Made of a phrase whose last word is known (kisméretű).
                stems += [s[i:] for s in stems for i in range(1, len(s) - 2)]
            return any(is_word(s) for s in stems)
    # -s after a vowel (betűs, kávés).
    if len(word) >= 3 and word[-1] == "s" and word[-2] in _VOWELS:
        return is_word(word[:-1])
    return False


def nominal(flag_families):
    """True for an entry that may be a noun or adjective: one with a noun
    family among `flag_families`, or one with no verb family (a word listed
    as it is)."""
    return not flag_families.isdisjoint(NOUN_FAMILIES) or \
        flag_families.isdisjoint(VERB_FAMILIES)


def is_adjective(flag_families, word, adjectives):
    """True for an adjective: a comparative in its paradigm, or one of the
    listed `adjectives`."""
    return "comp" in flag_families or word in adjectives


# Endings of adjectives and adverbs that plain nouns seldom have. Nouns
# in -s, -ú and -ű are many (hentes, város, mozgás, betű, gyapjú), so those
# endings say nothing by themselves.
_ADJECTIVE_ENDINGS = ("i", "an", "en", "ul", "ül")


def adjective_shaped(word):
    """True when `word` ends like an adjective or adverb made with an
    ending (feladati, ismeretlen, kocsi), whether or not the word it would
    be made of is known."""
    return word not in NOUNS_SPELT_LIKE_DERIVED and \
        word.endswith(_ALWAYS_DERIVED + _ADJECTIVE_ENDINGS)


# Endings of adverbs and case forms (többnyire, kibe, estig, végül,
# hirtelen, gyalogszerrel): a word known only by its spelling that ends
# so is more often an adverb than a noun.
_ADVERB_ENDINGS = ("ra", "re", "ba", "be", "ig", "va", "ve", "kor", "ként",
                   "ul", "ül", "an", "en", "rel", "ral")


def noun_in_i(word, is_noun_headword, is_attested):
    """True for a noun headword in -i (gumi, férfi, kocsi, zokni) that
    `is_attested` shows with a possessive in -j (gumija, férfija), which
    the adjectives in -i (korábbi, svájci, valódi) do not take. Asked
    only of words that no known word makes with the ending: such a noun
    starts compounds (gumicsere, férfiszereplő)."""
    return word.endswith("i") and is_noun_headword and \
        any(is_attested(word + x) for x in _J_POSSESSIVES)


_J_POSSESSIVES = ("ja", "je", "ját", "jét", "jai", "jei", "jában", "jében",
                  "jával", "jével")


def shortened_stem(word, lemma):
    """True when `word` is the alternating stem of `lemma` with a long vowel
    made short (het of hét, level of levél, viz of víz): it ends compounds
    in the forms that take it (munkahetet), but as a first part it is the
    lemma with a dropped accent (hetvége, levelszekrény)."""
    return lemma is not None and len(word) == len(lemma) and word != lemma and \
        word.translate(_SHORTEN) == lemma.translate(_SHORTEN)


_SHORTEN = str.maketrans("áéíóőúű", "aeioöuü")


def past_stem(stem, is_verb):
    """True when `stem` is spelt like the past stem of a verb that
    `is_verb` accepts with the past -t or -tt (mondt of mond, állt of
    áll)."""
    return stem.endswith("t") and (is_verb(stem[:-1]) or
                                   stem.endswith("tt") and is_verb(stem[:-2]))


def prefixed_past(word, prefixes, is_verb):
    """True when `word` is one of `prefixes` and a verb stem that `is_verb`
    accepts with the past -t (megállt, bekapcsolt): the verb's past or its
    participle, not a noun."""
    return word.endswith("t") and any(
        word.startswith(p) and len(word) - len(p) >= 4 and is_verb(word[len(p):-1])
        for p in prefixes)


def v_stem_lemma(stem):
    """The word whose v-stem `stem` may be (jármű of járműv, tó of tav, kő
    of köv), or None when `stem` is shaped like no v-stem."""
    if len(stem) < 3 or stem[-1] != "v" or stem[-2] not in _V_STEM_VOWELS:
        return None
    return stem[:-2] + _V_STEM_VOWELS[stem[-2]]


_V_STEM_VOWELS = {"a": "ó", "o": "ó", "ö": "ő", "ő": "ő", "ü": "ű", "ű": "ű",
                  "e": "é", "u": "ú", "ú": "ú"}


def adverb_shaped(word):
    """True when `word` ends like an adverb or a case form."""
    return word.endswith(_ADVERB_ENDINGS)


def long_s_adjective(word, is_plain_noun):
    """True for a long word in -as, -es, -os or -ös after a consonant
    (ideiglenes, nyilvános, elektromos, függőleges): mostly an adjective
    that Hungarian writes apart from the noun after it, so it only ends
    compounds. A compound whose last part `is_plain_noun` accepts
    (fogorvos: orvos) is a noun and keeps its place."""
    if len(word) < 8 or not word.endswith(("as", "es", "os", "ös")) or \
            word[-3] in _VOWELS:
        return False
    return not any(is_plain_noun(word[i:]) for i in range(3, len(word) - 3))


def place(word, is_adjective_word, last_only=False):
    """The compound flag a compounding word takes: `Y` for nouns and the
    adjectives that start compounds, `=` for the other adjectives and for
    the words that `last_only` keeps at the end."""
    if word in SHORT_PARTS:
        return SHORT_PARTS[word]
    if word in FIRST_PART_ADJECTIVES:
        return COMPOUND_FLAG
    if is_adjective_word or last_only:
        return COMPOUND_LAST_FLAG
    return COMPOUND_FLAG


# A word that a noun or adjective derives with a case ending or the
# comparative is an inflected form (időben, pusztán, kevesebb), not a part.
# The accusative, plural and possessive endings are also the last letters
# of too many plain nouns (köret, barát, patak) to tell them.
INFLECTIONAL_FAMILIES = frozenset(("case", "comp"))
# Endings of the case blocks that make new words rather than forms.
_DERIVING_CASE_ENDINGS = ("ú", "ű", "nyi", "i")
# A word that the web text shows with endings of its own more often than
# this is a noun of its own spelt like a case form (magán, kánon, gyermekkor).
_OWN_FORMS_OF_A_CASE_FORM = 2


# A plural listed as a word of its own (szabályok, kisgyerekek) starts no
# compound: Hungarian joins the singular (szabálygyűjtemény), and a plural
# in front is the plural written together with the next word
# (kisgyerekekegér). The plural of a short noun is spelt like too many
# plain nouns (patak, torok, vétek) to be told from them.
_PLURAL_FAMILIES = frozenset(("plural", "plural2"))
_MIN_PLURAL_ROOT = 5


def inflection_place(word, roots_with_rules, own_forms, is_noun,
                     plural_of_alternating_stem=False):
    """The place of `word` when one of `roots_with_rules` (triples of a
    root, the family of the rule that derives `word` from it and the rule's
    ending) makes it an inflected form of a noun or adjective that
    `is_noun` accepts; None when none does. A comparative (nagyobb) and a
    case form that the web text shows with few forms of its own paradigm
    (`own_forms`: közben) have no place (""). A case form with a paradigm
    of its own (magán, részben) is a word too, but before another word it
    is mostly the case form written apart (részben megvéd): it only ends
    compounds ("="), and so does the plural of a noun of five letters or
    more, and the plural of an alternating stem (erek of ér, tavak of tó:
    `plural_of_alternating_stem`).
    The possessor's -é is left out: it ends plain nouns
    (karalábé, filé) far more often than a headword."""
    found = COMPOUND_LAST_FLAG if plural_of_alternating_stem else None
    for root, family, append in roots_with_rules:
        if family in _PLURAL_FAMILIES and len(root) >= _MIN_PLURAL_ROOT and \
                root != word and is_noun(root):
            found = COMPOUND_LAST_FLAG
            continue
        if root == word or len(root) < 3 or family not in INFLECTIONAL_FAMILIES or \
                not is_noun(root):
            continue
        if family == "comp":
            return ""
        if append.endswith(_DERIVING_CASE_ENDINGS) or append == "é":
            continue
        if own_forms <= _OWN_FORMS_OF_A_CASE_FORM:
            return ""
        found = COMPOUND_LAST_FLAG
    return found


def alternating_plural(word, is_alternating_stem):
    """True when `word` is spelt as the plural of a stem that
    `is_alternating_stem` accepts (erek of er-, kövek of köv-)."""
    return word.endswith(("ak", "ek", "ok", "ök")) and is_alternating_stem(word[:-2])


class Inflections:
    """Finds the entries from which a word derives by one suffix rule,
    with the family and ending of that rule."""

    def __init__(self, registry, entries, forbidden):
        self.registry = registry
        self.entries = entries
        self.forbidden = forbidden
        self._by_append = collections.defaultdict(list)
        for rs in registry.rules.suffixes.values():
            for r in rs:
                self._by_append[r.append].append(r)
        self._longest = max(len(a) for a in self._by_append)

    def roots(self, word):
        """[(root, family, append)] for the suffix rules that derive
        `word` from an entry that is a word by itself."""
        out = []
        n = len(word)
        for k in range(1, min(self._longest, n - 1) + 1):
            for r in self._by_append.get(word[n - k:], ()):
                stem = word[:n - k] + r.strip
                f = self.entries.get(stem)
                if f is None or r.flag not in f or f.startswith(self.forbidden):
                    continue
                var = self.registry.variant_of.get(r.flag)
                if var is None or self._is_verb(f):
                    continue  # a verb's noun forms are its own (tapasztalat)
                if self.registry.rules._suffix_applies(stem, r):
                    out.append((stem, var.family, r.append))
        return out

    def _is_verb(self, f):
        return any(self.registry.variant_of[x].family in VERB_FAMILIES
                   for x in f if x in self.registry.variant_of)

