"""The Hungarian paradigms as affix rules.

The checker strips one suffix rule (and at most one prefix rule), so every
rule carries a complete ending: plural, possessive and case together (-aimmal
is one rule). Each flag is one paradigm variant: a harmony class, a linking
vowel, a possessive with or without j, a past tense with -t- or -ott-, and so
on. The build gives a lemma the variants that the attested forms support.

A rule is spelled out by composing the suffix templates of hungarian.py on a
representative stem ending (the tail) for each condition; the difference
between the tail and the composed word gives the rule's strip and append
strings.
"""

import collections

from hungarian import (BACK_HARMONY, FRONT_HARMONY, ROUNDED_HARMONY, attach,
                       ends_in_vowel, imperative_stem)

Morpheme = collections.namedtuple("Morpheme", "vowel consonant lengthens")


def m(vowel, consonant="", lengthens=True):
    """A suffix: its form after a vowel and after a consonant (None: does
    not attach there); `consonant` defaults to the vowel form."""
    return Morpheme(vowel, vowel if consonant == "" else consonant, lengthens)


VOWEL_CLASS = "[aáeéiíoóöőuúüű]"
CONSONANT_CLASS = "[^aáeéiíoóöőuúüű]"

HARMONIES = (BACK_HARMONY, FRONT_HARMONY, ROUNDED_HARMONY)

# Case endings; each attaches to a bare stem, a plural or a possessive.
CASES = [m("bAn"), m("bA"), m("bÓl"), m("rA"), m("rÓl"), m("nÁl"), m("tÓl"),
         m("nAk"), m("hOz"), m("ig"), m("ért"), m("n", "On"), m("=Al"),
         m("=Á"), m("ként", lengthens=False), m("kor", lengthens=False),
         m("nként", "Onként"), m("é")]
ACCUSATIVE_AFTER_SUFFIX = m("t", "At")


def compose(tail, morphemes, harmony):
    cur, added = tail, ""
    for mo in morphemes:
        piece = mo.vowel if ends_in_vowel(cur) else mo.consonant
        if piece is None:
            return None
        cur, added = attach(cur, piece, harmony, added, mo.lengthens)
    return cur


def _noun_rows(vowel_final, consonant_final, needs_doubling, harmony):
    """(condition, tail) pairs for the stem classes of a noun paradigm. A
    final a (back words) or e (front words) lengthens before a suffix."""
    rows = []
    if vowel_final:
        rows.append(("a", "a") if harmony == BACK_HARMONY else ("e", "e"))
        rows.append(("[áéiíoóöőuúüű]", "ó"))
    if consonant_final:
        if needs_doubling:
            rows += _consonant_rows()
        else:
            rows.append((CONSONANT_CLASS, "r"))
    return rows


def _consonant_rows():
    rows = []
    for d in ("sz", "zs", "cs", "gy", "ny", "ly", "ty"):
        rows.append(("[^%s]%s" % (d[0], d), "a" + d))
        rows.append((d[0] + d, d[0] + d))
    for x in "bcdfghjklmnprstvz":
        if x == "s":
            rows.append(("[^csz]s", "as"))
        elif x == "z":
            rows.append(("[^sz]z", "az"))
        else:
            rows.append(("[^%s]%s" % (x, x), "a" + x))
        rows.append((x + x, x + x))
    return rows


def rules_for(sequences, rows_for, harmony, tail_strip=""):
    """Spells out rules: for each suffix sequence and each stem row that
    applies, one (strip, append, condition)."""
    out = []
    seen = set()
    for seq in sequences:
        for cond, tail in rows_for(seq):
            word = compose(tail, seq, harmony)
            if word is None:
                continue
            key = _diff(tail, word, cond, tail_strip)
            if key is not None and key not in seen:
                seen.add(key)
                out.append(key)
    return out


def _starts_with_doubling(seq):
    return bool(seq) and seq[0].consonant and seq[0].consonant.startswith("=")


# --- nouns and adjectives ----------------------------------------------------

def bare_case_rules(harmony):
    """The case endings on the bare stem, and the essive and the adjectives
    in -beli and -kori (háttérbeli, gyermekkori), which only the bare stem
    takes."""
    # The essive -ul/-ül (értékül, alapul, mintául) too.
    seqs = [[c] for c in CASES] + [[m("beli", lengthens=False)],
                                   [m("kori", lengthens=False)],
                                   [m("nkénti", "Onkénti")], [m("Ul")]]
    # Adjectives of quality in -ú/-ű (-jú/-jű after a vowel: tömörítésű,
    # revíziójú, címkéjű), alone and in the plural.
    seqs += [[m("jÚ", "Ú")]] + [[m("jÚ", "Ú"), c] for c in (
        m("Ak", lengthens=False), m("At", lengthens=False), m("rA"), m("=Á"),
        m("nAk"), m("An", lengthens=False))]
    seqs += [[m("kénti", lengthens=False)]]
    # The measure adjective in -nyi (kanálnyi, milliméternyi, almányi).
    seqs += [[m("nyi")], [m("nyi"), m("t")]]
    out = rules_for(seqs, lambda s: _noun_rows(True, True, _starts_with_doubling(s),
                                               harmony), harmony)
    # The question particle after a noun or adjective (ritka-e, elérhető-e).
    out.append(("", "-e", "."))
    # The first half of a pair whose shared last part is left out (kis- és
    # nagybetűk reach the checker as one word, kis-és).
    out += [("", "-" + w, ".") for w in PAIR_WORDS]
    return out


# Conjunctions that follow a word cut short by a hyphen (kis- és nagybetűk).
PAIR_WORDS = ("és", "vagy", "illetve", "valamint", "meg")


def accusative_rules(linking):
    """linking '' gives -t (also after a vowel, lengthened); o, a, e, ö give
    the linking vowel after a consonant."""
    if linking:
        seqs = [[m(None, linking + "t")]]
        return rules_for(seqs, lambda s: [(CONSONANT_CLASS, "r")], BACK_HARMONY)
    return [("a", "át", "a"), ("e", "ét", "e"), ("", "t", "[áéiíoóöőuúüű]"),
            ("", "t", CONSONANT_CLASS)]


def _linking_harmony(linking):
    return {"o": BACK_HARMONY, "a": BACK_HARMONY, "e": FRONT_HARMONY,
            "ö": ROUNDED_HARMONY}[linking]


def _with_cases(head):
    """A suffix followed by nothing, the accusative, or each case."""
    return [head, head + [ACCUSATIVE_AFTER_SUFFIX]] + [head + [c] for c in CASES]


def plural_rules(linking):
    """Plural with linking vowel o, a, e or ö (vowel-final stems: -k), with
    the accusative and every case."""
    harmony = _linking_harmony(linking)
    vowel_final = linking != "a"
    seqs = _with_cases([m("k", linking + "k")])
    return rules_for(seqs, lambda s: _noun_rows(vowel_final, True, False, harmony),
                     harmony)


def vowel_plural_rules(harmony):
    """The adjectival plural -ak/-ek after a final ó, ő, ú, ű or i
    (elhagyhatóak next to elhagyhatók), with the accusative and cases."""
    ending = "ak" if harmony == BACK_HARMONY else "ek"
    seqs = _with_cases([m(ending, None, lengthens=False)])
    return rules_for(seqs, lambda s: [("[óőúűi]", "ó")], harmony)


def adjective_i_rules(harmony):
    """The -i adjectives of nouns (csatolás: csatolási), with their
    plural and accusative, and their adverb in -lag/-leg (gyakorlatilag,
    elméletileg)."""
    pl = "ak" if harmony == BACK_HARMONY else "ek"
    adverb = "ilag" if harmony == BACK_HARMONY else "ileg"
    out = []
    for tail in ("i", "i" + pl, "i" + pl + "at" if pl == "ak" else "i" + pl + "et", "it",
                 adverb):
        out.append(("", tail, CONSONANT_CLASS))
        # A vowel-final noun keeps its vowel short before -i (iskola:
        # iskolai, óvoda: óvodai, autó: autói); a final i takes none.
        out.append(("", tail, "[aáeéoóöőuúüű]"))
    return out


def s_adjective_rules(linking, harmony):
    """Adjectives in -s made from nouns (hiba: hibás, jel: jeles, bőr:
    bőrös), with their plural, accusative, adverb, comparative, a few
    cases, the plural with its accusative and cases (hibásakat,
    betűsekkel) and the noun in -ság/-ség. `linking` '' is for vowel-final stems
    (lengthened)."""
    head = m("s", None) if not linking else m(None, linking + "s")
    ness = "ság" if harmony == BACK_HARMONY else "ség"
    tails = [m("Ak", lengthens=False), m("At", lengthens=False),
             m("An", lengthens=False), m("Abb", lengthens=False), m("nAk"),
             m("=Al"), m("ként", lengthens=False), m(ness, lengthens=False)]
    plural = m("Ak", lengthens=False)
    plural_cases = [m("At", lengthens=False), m("nAk"), m("=Al"), m("rA"),
                    m("bAn"), m("bÓl"), m("hOz"), m("rÓl"), m("tÓl"), m("ig")]
    # Many -s adjectives are nouns as well, above all of places and
    # people (kukoricás, gyümölcsös, óvodás): the local cases and the
    # noun plural in -ok/-ek/-ök (kukoricásban, gyümölcsösökben,
    # óvodásokkal).
    tails += [m(c, lengthens=False) for c in ("bAn", "bA", "bÓl", "rA", "rÓl", "hOz",
                                              "tÓl", "nÁl", "ig")]
    noun_plural = m("Ok", lengthens=False)
    seqs = [[head]] + [[head, t] for t in tails] + \
        [[head, plural, c] for c in plural_cases] + [[head, noun_plural]] + \
        [[head, noun_plural, c] for c in plural_cases]
    vowel_final = not linking
    return rules_for(seqs, lambda s: _noun_rows(vowel_final, not vowel_final,
                                                False, harmony), harmony)


def possessive_rules(linking, with_j):
    """The singular and plural possessives of every person, each alone, in
    the accusative and in every case. `with_j`: kertje / kertjük /
    kertjeim, and vowel-final stems (autója)."""
    harmony = _linking_harmony(linking)
    x = linking
    third = "jA" if with_j else "A"
    heads = [
        m("m", x + "m"), m("d", x + "d"), m("jA", third), m("nk", "Unk"),
        m("tOk", x + "tOk"), m("jUk", "jUk" if with_j else "Uk"),
    ]
    plural_base = "jAi" if with_j else "Ai"
    plural_heads = [m("i" + p, plural_base + p) for p in ("m", "d", "", "nk", "tOk", "k")]
    seqs = []
    for h in heads + plural_heads:
        seqs += _with_cases([h])
    vowel_final = with_j and linking != "o"
    return rules_for(seqs, lambda s: _noun_rows(vowel_final, True, False, harmony),
                     harmony)


def comparative_rules(harmony):
    """The comparative with its endings: -abb/-ebb after a consonant
    (magasabb, hidegebb), -bb after a vowel, a final a or e lengthened
    (puhább, olcsóbb); alone, in the plural, the accusative, the cases, the
    adverb (puhábban) and -ik (nagyobbik)."""
    link = "a" if harmony == BACK_HARMONY else "e"
    head = m("bb", link + "bb")
    tails = [m("Ak", lengthens=False), m("At", lengthens=False),
             m("An", lengthens=False), m("ik", lengthens=False)]
    seqs = [[head]] + [[head, t] for t in tails] + [[head, c] for c in CASES] + \
        [[head, m("Ak", lengthens=False), c] for c in
         [ACCUSATIVE_AFTER_SUFFIX] + CASES]
    return rules_for(seqs, lambda s: _noun_rows(True, True, False, harmony), harmony)


def ness_rules(harmony):
    """The noun of quality in -ság/-ség (hiteles: hitelesség, puha:
    puhaság) with its accusative, plural, possessive and cases."""
    ness = m("sÁg", lengthens=False)
    seqs = [[ness]] + [[ness] + rest for rest in (
        [m("At", lengthens=False)], [m("Ok", lengthens=False)],
        [m("A")], [m("A"), ACCUSATIVE_AFTER_SUFFIX],
        [m("Ok", lengthens=False), ACCUSATIVE_AFTER_SUFFIX])] + \
        [[ness, c] for c in CASES] + [[ness, m("A"), c] for c in CASES]
    return rules_for(seqs, lambda s: _noun_rows(True, True, False, harmony), harmony)


def privative_rules(harmony):
    """The privative adjective of a verb in -atlan/-etlen (olvas:
    olvasatlan, fertőtlenít: fertőtlenítetlen), with its plural,
    accusative, adverb, a few cases and its noun in -ság/-ség."""
    forms = ["AtlAn", "AtlAnOk", "AtlAnOkAt", "AtlAnt", "AtlAnUl", "AtlAnsÁg",
             "AtlAnsÁgA", "AtlAnsÁgOt", "AtlAnnAk", "AtlAnnÁ", "AtlAnbÓl",
             "AtlAnOknAk", "AtlAnAbb"]
    seqs = _seqs(*forms)
    return _dedupe(_verb_rules(seqs, seqs, "any", harmony))


def adverb_rules(ending):
    """-an/-en and -ul/-ül adverbs: gyorsan, hasonlóan, szépen, magyarul.
    (drágán and similar look like the superessive, which the case endings
    give.)"""
    if ending == "an":
        return [("", "an", "[óúi]"), ("", "an", CONSONANT_CLASS)]
    if ending == "en":
        return [("", "en", "[őűi]"), ("", "en", CONSONANT_CLASS)]
    return [("", ending, CONSONANT_CLASS)]


# --- verbs -------------------------------------------------------------------

_SIBILANT_ROWS = [("[^csz]s", "as"), ("[^s]sz", "asz"), ("[^sdz]z", "az"),
                  ("zs", "zs"), ("dz", "dz")]
_PLAIN_CONSONANT = "[^aáeéiíoóöőuúüűsz]"
_T_ROWS = [("ít", "ít"), ("st", "st"), ("szt", "szt"),
           ("[^aáeéiíoóöőuúüűsz]t", "rt"), ("[aáeéioóöőuúüű]t", "at")]
_PLAIN_NOT_T = "[^aáeéiíoóöőuúüűszt]"


def _verb_rows(kind, ik):
    """Stem rows for verbs: 'any' (one row), 'sibilant' (sibilant finals
    apart), 'imperative' (sibilant and t finals apart)."""
    if kind == "any":
        rows = [(CONSONANT_CLASS, "r")]
    elif kind == "sibilant":
        rows = _SIBILANT_ROWS + [(_PLAIN_CONSONANT, "r"), ("cs", "cs")]
    else:
        rows = _SIBILANT_ROWS + _T_ROWS + [(_PLAIN_NOT_T, "r"), ("cs", "cs")]
    if ik:
        return [(c + "ik", t) for c, t in rows]
    return _not_ik(rows)


def _not_ik(rows):
    """Keeps plain verb rows off -ik verbs: a consonant class that admits a
    final k is split into the class without k and "[^i]k"."""
    out = []
    for cond, tail in rows:
        if cond.startswith("[^") and cond.endswith("]") and "k" not in cond:
            out.append((cond[:-1] + "k]", tail))
            out.append(("[^i]k", "ak"))
        else:
            out.append((cond, tail))
    return out


def _verb_rules(seqs_plain, seqs_ik, kind, harmony):
    out = rules_for(seqs_plain, lambda s: _verb_rows(kind, False), harmony)
    out += rules_for(seqs_ik, lambda s: _verb_rows(kind, True), harmony,
                     tail_strip="ik")
    return out


def _seqs(*templates):
    return [[m(None, t)] for t in templates]


def present_rules(harmony, linking):
    """Present tense, indefinite and definite, and the participles in -ó
    and -va. `linking`: mondasz, mondotok, mondanak."""
    lk = "A" if linking else ""
    common = ["Unk", "OtOk" if linking else "tOk", lk + "nAk", "Om", "Od",
              "JUk", "Ó", "vA", "vÁn", lk + "lAk", "AndÓ"]
    if harmony == BACK_HARMONY:
        common += ["JA", "JÁtOk", "JÁk"]
    else:
        common += ["i", "itek", "ik"]
    # The question particle -e after the third person (létezik-e,
    # tartalmazzák-e, lehet-e).
    question = [lk + "nAk-e", "hAt-e"] + (
        ["JA-e", "JÁk-e"] if harmony == BACK_HARMONY else ["i-e", "ik-e"])
    out = []
    for ik in (False, True):
        first = "Om" if ik else "Ok"
        end = "ik" if ik else ""
        common_now = common + question + ["ik-e" if ik else "-e"]
        sibilant = [(c + end, t) for c, t in _SIBILANT_ROWS]
        other = [(c + end, t) for c, t in ((_PLAIN_CONSONANT, "r"), ("cs", "cs"))]
        if not ik:
            other = _not_ik(other)
        # -ol/-el/-öl in the second person after a sibilant, -sz elsewhere.
        out += rules_for(_seqs(*(common_now + [first, "Ol"])), lambda s: sibilant,
                         harmony, end)
        out += rules_for(_seqs(*(common_now + [first, "Asz" if linking else "sz"])),
                         lambda s: other, harmony, end)
    # The -hat/-het forms of possibility, which every verb makes
    # (megszakíthatod, begépelheted), in both conjugations.
    possibility = _POSSIBILITY + (_POSSIBILITY_BACK if harmony == BACK_HARMONY
                                  else _POSSIBILITY_FRONT)
    out += _verb_rules(_seqs(*possibility), _seqs(*possibility), "any", harmony)
    return _dedupe(out)


_POSSIBILITY = [
    # present
    "hAt", "hAtOk", "hAtsz", "hAtUnk", "hAttOk", "hAtnAk", "hAtOm", "hAtOd",
    "hAtjUk", "hAt-e",
    # conditional
    "hAtnék", "hAtnÁl", "hAtnA", "hAtnÁnk", "hAtnÁtOk", "hAtnÁnAk", "hAtnÁm",
    "hAtnÁd", "hAtnÁ", "hAtnÁk", "hAtnA-e", "hAtnÁ-e",
    # past
    "hAtOtt", "hAttAm", "hAttÁl", "hAttUnk", "hAttAtOk", "hAttAk", "hAttAd",
    "hAttA", "hAttUk", "hAttÁtOk", "hAttÁk",
    # infinitive and subjunctive
    "hAtni", "hAssAk", "hAss", "hAssOn", "hAssUnk", "hAssAtOk", "hAssAnAk",
    "hAssAm", "hAsd", "hAssA", "hAssUk", "hAssÁtOk", "hAssÁk",
    # The adjectives of possibility: olvasható, helyreállíthatatlan.
    "hAtÓ", "hAtÓk", "hAtÓt", "hAtÓAk", "hAtÓvÁ", "hAtAtlAn",
    "hAtAtlAnOk", "hAtAtlAnUl", "hAtAtlAnnÁ", "hAtAtlAnsÁg"]
# The definite third persons: olvashatja, olvashatják but törölheti,
# törölhetik.
_POSSIBILITY_BACK = ["hAtjA", "hAtjÁtOk", "hAtjÁk", "hAtjA-e"]
_POSSIBILITY_FRONT = ["heti", "hetitek", "hetik", "heti-e"]


def _dedupe(rules):
    seen, out = set(), []
    for r in rules:
        if r not in seen:
            seen.add(r)
            out.append(r)
    return out


_PAST_PERSONS_INDEF = ["Am", "Ál", "Unk", "AtOk", "Ak"]
_PAST_PERSONS_DEF = ["Am", "Ad", "A", "Uk", "ÁtOk", "Ák"]


def past_rules(harmony, variant):
    """variant 't': vártam, várt; 'ott3': mondtam, mondott; 'ott':
    tanítottam, tanított."""
    stem = "Ott" if variant == "ott" else "t"
    third = "Ott" if variant in ("ott", "ott3") else "t"
    # The question particle after the third persons (olvasott-e,
    # tájékoztatta-e, elvitték-e).
    seqs = [[m(None, third)], [m(None, third + "-e")], [m(None, stem + "Ak-e")],
            [m(None, stem + "A-e")], [m(None, stem + "Ák-e")]]
    for p in _PAST_PERSONS_INDEF + _PAST_PERSONS_DEF:
        seqs.append([m(None, stem + p)])
    return _dedupe(_verb_rules(seqs, seqs, "any", harmony))


def conditional_rules(harmony, linking):
    """Conditional (both conjugations) and the infinitive with its personal
    forms: várna, várni, várnom / mondana, mondani."""
    lk = "A" if linking else ""
    forms = ["ni", "nOm", "nOd", "niA", "nUnk", "nOtOk", "niUk",
             "nék", "nÁl", "nA", "nÁnk", "nÁtOk", "nÁnAk",
             "nÁm", "nÁd", "nÁ", "nÁk"]
    # The question particle after the third person (lenne-e, tudná-e).
    forms += ["nA-e", "nÁnAk-e", "nÁ-e", "nÁk-e"]
    seqs = [[m(None, lk + f)] for f in forms]
    return _dedupe(_verb_rules(seqs, seqs, "any", harmony))


def imperative_rules(harmony):
    """Imperative-subjunctive, both conjugations: várjak, várj, várjon,
    olvass, taníts, láss; and the short definite várd."""
    # The question particle follows the third person (jelenjen-e,
    # ossza-e).
    persons = ["Ak", "", "Ál", "On", "Unk", "AtOk", "AnAk",
               "Am", "Ad", "A", "Uk", "ÁtOk", "Ák",
               "On-e", "AnAk-e", "A-e", "Ák-e"]
    out = []
    for ik in (False, True):
        rows = _verb_rows("imperative", ik)
        for cond, tail in rows:
            stem = imperative_stem(tail)
            for p in persons:
                word = stem
                if p:
                    word, _ = attach(stem, p, harmony, "", lengthens=False)
                out.append(_diff(tail, word, cond, "ik" if ik else ""))
            if not tail.endswith("t"):
                out.append(_diff(tail, tail + "d", cond, "ik" if ik else ""))
            else:
                out.append(_diff(tail, _short_definite_of_t(tail), cond, "ik" if ik else ""))
    return _dedupe([r for r in out if r])


def _short_definite_of_t(tail):
    """The short definite imperative of a t-final stem: taníts-d, értsd,
    válaszd, fesd, mutasd."""
    if tail.endswith(("szt", "st")):
        return tail[:-1] + "d"
    if tail[-2] in "aáeéioóöőuúüű":
        return tail[:-1] + "sd"
    return tail + "sd"


def _diff(tail, word, cond, tail_strip):
    k = 0
    while k < len(tail) and k < len(word) and tail[k] == word[k]:
        k += 1
    if not word[k:]:
        return None
    return (tail[k:] + tail_strip, word[k:], cond)


# --- prefixes ------------------------------------------------------------------

VERB_PREFIXES = [
    "felül", "fölül", "alul", "létre", "köré", "közbe", "végbe", "elé",
    "meg", "el", "fel", "föl", "le", "be", "ki", "át", "rá", "vissza", "össze",
    "szét", "hozzá", "oda", "ide", "alá", "elő", "utána", "végig", "újra",
    "körül", "túl", "mellé", "közé", "bele", "neki", "fölé", "felé", "mögé",
    "keresztül", "agyon", "tovább", "félre", "haza", "közre", "jóvá", "végre",
    "ellen", "előre", "hátra", "fenn", "lent", "kölcsön", "abba", "helyre",
    "tönkre", "újjá", "szembe", "együtt", "benn", "bent", "kívül", "mellett",
    "egybe", "körbe", "közzé", "félbe", "ketté", "széjjel", "utol",
    "észre", "tele", "keresztbe",
]
SUPERLATIVE_PREFIXES = ["leg", "legesleg"]
# Numbers and quantities that join a noun made adjective by -s, -ú/-ű or -i
# into one word (kétoperandusú, egybetűs, többfelhasználós, kisbetűs).
NUMERAL_PREFIXES = ["egy", "két", "három", "négy", "öt", "hat", "hét", "nyolc",
                    "kilenc", "tíz", "száz", "ezer", "több", "sok", "kevés",
                    "kis", "nagy"]
NEGATING_PREFIXES = ["nem-"]
# Short first parts of compounds, most of them no words by themselves: sub-,
# main, self-, pseudo-, new.
SHORT_COMPOUND_PARTS = ["al", "fő", "ön", "ál", "új"]
# Two-letter abbreviations that start hyphenated compounds (IP-cím,
# CD-meghajtó), which are shorter than the shortest compound part.
SHORT_ABBREVIATIONS = ["IP", "ID", "CD", "PC", "OS", "TV", "HD", "IO",
                       "UI", "DB", "MI", "VM", "GB", "MB", "KB", "TB", "UX", "PR"]
# A letter standing for itself starts a hyphenated compound (C-forráskód,
# x-tengely, M-jelölés); a first part of one letter is shorter than the
# shortest compound part, so the letters are prefixes.
LETTER_PARTS = [chr(c) for c in range(ord("A"), ord("Z") + 1)] + \
    [chr(c) for c in range(ord("a"), ord("z") + 1)]


# --- abbreviations, symbols and foreign words --------------------------------

_LETTERS_THAT_DOUBLE = "bcdfghjklmnprstvxz"


# A foreign word made a verb with -ol keeps its spelling before a hyphen
# (mmap-olni, include-olva, uuencode-olt): the usual forms of such verbs
# and of their -ás noun and -ó, -ható adjectives.
HYPHENATED_VERB_ENDINGS = [
    "ol", "olok", "olsz", "olunk", "oltok", "olnak", "olom", "olod", "olja",
    "oljuk", "oljátok", "olják", "olt", "oltam", "oltunk", "oltak", "olta",
    "oltuk", "olták", "olna", "olnák", "oljon", "oljunk", "oljanak", "olni",
    "olnia", "olva", "oló", "olók", "olható", "olhatók", "olhatja", "olhat",
    "olás", "olást", "olása", "olását", "olásához", "olásakor", "olással",
    "olásnál", "olásra", "olásból", "olások", "olásokat"]


def hyphenated_rules():
    """Endings joined with a hyphen to abbreviations, letters and foreign
    words whose spelling does not show how they are read (URL-t, PDF-ben,
    FIFO-val, byte-ot). The vowel harmony and the linking vowel follow the
    pronunciation, which the spelling does not tell, so every usual variant
    is accepted; the -val/-vel of a consonant-final word doubles its last
    letter (URL-lel, NUL-lal)."""
    heads = [[]]
    for x in ("o", "a", "e", "ö"):
        heads.append([m("k", x + "k")])
    heads += [[m("jA", "jA")], [m("jA", "A")], [m("jAi", "jAi")]]
    seqs = []
    for h in heads:
        seqs += _with_cases(h) if h else [[c] for c in CASES]
    seqs += [[m("t", x + "t")] for x in ("o", "a", "e", "ö")]
    seqs += [[m("s", x + "s")] for x in ("o", "a", "e", "ö")]
    seqs += [[m("i")], [m("jÚ", "Ú")], [m("beli", lengthens=False)]]
    seqs += [[m("dik", x + "dik")] for x in ("a", "e", "o", "ö")]
    endings = set()
    doubled = set()
    for harmony, vowel_tail in ((BACK_HARMONY, "ó"), (FRONT_HARMONY, "ő"),
                                (ROUNDED_HARMONY, "ő")):
        for tail in (vowel_tail, "r"):
            for seq in seqs:
                word = compose(tail, seq, harmony)
                if word is None or len(word) <= len(tail):
                    continue
                ending = word[len(tail):]
                if tail == "r" and _starts_with_doubling(seq):
                    doubled.add(ending[1:])
                else:
                    endings.add(ending)
    endings.update(HYPHENATED_VERB_ENDINGS)
    out = [("", "-" + e, ".") for e in sorted(endings)]
    for e in sorted(doubled):
        for x in _LETTERS_THAT_DOUBLE:
            out.append(("", "-" + x + e, "[%s%s]" % (x, x.upper())))
    return out
