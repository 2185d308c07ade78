"""The regular paradigm that a lemma's shape gives when the web text shows
too few of its forms to choose the variants by evidence: whether it is a
verb, an adjective or a noun, and the flags of each.

Web text shows most lemmas in a handful of forms only (lecsó, lecsóba), and
Hungarian inflection follows the shape of the word: its last sounds and its
vowel harmony decide the case endings, the linking vowels and the
conjugation. Evidence is still needed for the irregular classes
(alternating stems, -ik verbs without a sure ending), which the build leaves
to the attested forms.
"""

import re

import assign
import hungarian

# Endings that make a verb of their own: -zik, -kodik/-kedik/-ködik,
# -ódik/-ődik, -lik after a vowel, -szik; -ít, -oz/-ez/-öz; not -áz/-éz
# or -ál, which many nouns share (kórház, kanál).
_IK_VERB = re.compile("([aáeéiíoóöőuúüű](z|sz|l|zs)ik|(k[oeö]|[óő])dik)$")
_PLAIN_VERB = re.compile("([^aáeéiíoóöőuúüű]ít|[aáeéiíoóöőuúüű][^aáeéiíoóöőuúüű]?[oeö]z)$")
# The allative -hoz/-hez/-höz (ablakához, adóhoz) ends nouns, not verbs: the
# verbs in -hoz are hoz with a verbal prefix, which the prefix flag gives.
_ALLATIVE = re.compile("h[oeö]z$")

# Endings of adjectives made from other words: -os/-es/-ös/-as (not the
# -ás/-és of nouns), -i, -ú/-ű, -talan/-telen, the international -ikus,
# -ális, -áris, -ív, and the comparative -bb.
_ADJECTIVE = re.compile("([^aáeéiíoóöőuúüű][oeöa]s|[^i]i|[úű]|"
                        "t[ae]l[ae]n|tl[ae]n|ikus|ális|áris|ív|bb|szerű|mentes|"
                        "képes|nyi)$")


# Endings that make a verb of a word that a gloss already calls one ("to
# ..."), where they alone would not (robog, suttog, párol, nevel).
_GLOSSED_VERB = re.compile("([aáeéiíoóöőuúüű](g|l|n|d|z|sz|t|s|ny|ly|gy|j|r)|"
                           "[^aáeéiíoóöőuúüű]t)$")


def verb_shaped(word, glossed=False):
    """True when the word's ending makes it a verb lemma by itself, or
    (`glossed`) one that a gloss calls a verb."""
    if glossed and len(word) >= 4 and word == word.lower() and _GLOSSED_VERB.search(word):
        return True
    if len(word) < 5 or word != word.lower():
        return False
    if word.endswith(("ódik", "ődik")):
        return True
    if _ALLATIVE.search(word):
        return False
    return bool(_IK_VERB.search(word) or _PLAIN_VERB.search(word))


def shows_action_noun(word, evidence):
    """True when the web words `evidence` show `word` (five letters or
    more, ending in a consonant) with the -ás/-és of its harmony, the noun
    of action that only verbs make (élénkül: élénkülés, araszol:
    araszolás), and once more as a verb (-ó/-ő, -va/-ve, the infinitive,
    the past). The stem of an -ik verb (elvál: elválik, elválás) is none,
    nor is a noun in -ás/-és (kapacitás) whose stem shows no verb form."""
    if len(word) < 5 or word != word.lower() or hungarian.ends_in_vowel(word) or \
            word + "ik" in evidence:
        return False
    harmonies = hungarian.verb_harmonies(word)
    ends = []
    if hungarian.BACK_HARMONY in harmonies:
        ends += ["ás", "ó", "va", "ni", "ani", "t", "ott"]
    if set(harmonies) - {hungarian.BACK_HARMONY}:
        ends += ["és", "ő", "ve", "ni", "eni", "t", "ett", "ött"]
    noun = [word + e for e in ("ás", "és") if e in ends and word + e in evidence]
    return bool(noun) and any(word + e in evidence for e in ends if e not in ("ás", "és"))


def noun_verb_in_z(verb, evidence, is_noun):
    """True for a verb made with -z from a noun `is_noun` in -ó, -ő, -i,
    -é, -ú or -ű (fotóz of fotó, buliz of buli: pastimes), whose -ik form
    the web words `evidence` do not show. Verbs in -oz/-ez and -áz/-éz
    from other nouns are mostly transitive (szabályoz, formáz) and have
    none."""
    if not verb.endswith("z") or verb + "ik" in evidence or len(verb) < 5:
        return False
    base = verb[:-1]
    return base[-1] in "óőiéúű" and len(base) >= 3 and is_noun(base)


def adjective_shaped(word):
    return len(word) >= 4 and bool(_ADJECTIVE.search(word))


def _link(harmony):
    return {"B": "o", "F": "e", "R": "ö"}[harmony]


def noun_flags(registry, word, harmony=None):
    """Case endings, accusative (-t after a vowel, a sonorant or a
    sibilant, else with the linking vowel), plural and possessive with the
    linking vowel of the harmony (after a consonant both with and without
    j), the -i adjective and the -s adjective. `harmony` None: the last
    one the stem may take."""
    fl = registry.flag_of
    h = harmony or hungarian.stem_harmonies(word)[-1]
    back = h == hungarian.BACK_HARMONY
    link = _link(h)
    out = [fl["case-" + h], fl["plural-" + link], fl["adj-i-" + ("B" if back else "F")]]
    if hungarian.ends_in_vowel(word):
        out += [fl["acc-t"], fl["poss-%sj" % ("a" if back else "e")],
                fl["adj-s-V" + ("B" if back else "F")]]
    else:
        cons, _ = hungarian.final_consonant(word)
        if cons in ("l", "r", "n", "j", "ly", "ny", "s", "sz", "z", "zs"):
            out.append(fl["acc-t"])
        else:
            out.append(fl["acc-" + link])
        out += [fl["poss-" + link], fl["poss-%sj" % link]]
        out.append(fl["adj-s-%s%s" % (link, "R" if link == "ö" else ("B" if back else "F"))])
    return "".join(out)


def adjective_flags(registry, word, harmony=None):
    """Case endings; after a consonant the plural and accusative with the
    low linking vowel (pirosak, pirosat), the -n adverb, the comparative
    and the noun in -ság/-ség; after a vowel -k and -ak/-ek (puhák,
    iskolaiak), -t, the -n adverb and the comparative (puhábban)."""
    fl = registry.flag_of
    h = harmony or hungarian.stem_harmonies(word)[-1]
    back = h == hungarian.BACK_HARMONY
    hb = "B" if back else "F"
    out = [fl["case-" + h], fl["ness-" + hb]]
    if hungarian.ends_in_vowel(word):
        out += [fl["acc-t"], fl["plural-" + _link(h)]]
        if word[-1] in "óőúűi":
            out.append(fl["plural2-" + hb])
        if word[-1] not in "úű":  # hosszú: hosszabb
            out.append(fl["comp-" + hb])
        out.append(fl["adv-" + ("an" if back else "en")])
    else:
        v = "a" if back else "e"
        out += [fl["acc-" + v], fl["plural-" + v], fl["adv-" + v + "n"],
                fl["comp-" + hb]]
    return "".join(out)


def nominal_flags(registry, word, adjective=None, harmony=None):
    """The regular flags of a noun or adjective; `adjective` None: by the
    word's ending."""
    if adjective is None:
        adjective = adjective_shaped(word)
    return adjective_flags(registry, word, harmony) if adjective else \
        noun_flags(registry, word, harmony)


# --- alternating stems -------------------------------------------------------

# The families whose endings start with a vowel: they attach to the
# alternating stem (bokr-ot, bokr-ok, bokr-a), the others to the lemma
# (bokor-ban).
ALTERNATING_FAMILIES = ("acc", "plural", "poss")
# The adjectives that the alternating stem takes when the web text shows
# them (bokros, lelkes, forgalmi).
_ALTERNATING_ADJECTIVES = ("adjs", "adj")


# The harmony of each linking vowel: o and a after back vowels, e after
# front ones, ö after rounded front ones, which take e as well (tüzek).
_LINKING_HARMONY = {"o": "B", "a": "B", "e": "F", "ö": "R"}


def _linking_vowel(name):
    """The linking vowel of a variant name (plural-a, acc-o, poss-ej), or
    None for acc-t."""
    v = name.split("-")[1][0]
    return v if v in "oaeö" else None


def _best_variant(registry, counts, stem, family, harmonies, with_j=None):
    best = None
    for var in registry.family(family):
        if var.harmony is not None and var.harmony not in harmonies:
            continue
        if with_j is not None and var.name.endswith("j") != with_j:
            continue
        flag = registry.flag_of[var.name]
        n = counts.get((stem, flag), 0)
        if n and (best is None or n > best[0]):
            best = (n, var)
    return best


def bound_stem_support(registry, counts, word, harmonies):
    """The attested forms that the best variant of each vowel-initial
    family derives from `word`."""
    total = 0
    for fam in ALTERNATING_FAMILIES:
        b = _best_variant(registry, counts, word, fam, harmonies)
        if b:
            total += b[0]
    return total


def bound_stem_flags(registry, counts, stem, lemma, attested=frozenset()):
    """The flags of an alternating stem (bokr- of bokor, viz- of víz, terh-
    of teher): the -s and -i adjectives that the web text shows, and the
    accusative, plural and possessive with one linking vowel, the one that
    the web words `attested` show most often in these (bokrot, bokrok,
    bokrom; forgalmat, forgalmak), else that of the best supported variant,
    else the regular one of the stem's harmony. No j in the possessive
    (bokra, vize, lova). Returns '' when the web text does not show the
    stem as that of the lemma: fewer than two of its forms, or no more than
    the lemma's own vowel-initial forms (bér: berek is a word of its own);
    a lemma whose own vowel-initial forms the web text lacks needs one form
    of the stem (eper: epret), a stem of three letters or fewer three (tüz-,
    lov-). For lemmas of the headword list: a web word may be an inflected
    form itself. `attested` is the raw web text, since the evidence drops a
    form such as forgalmat as an unaccented copy of forgalmát."""
    harmonies = hungarian.stem_harmonies(lemma)
    own = bound_stem_support(registry, counts, stem, harmonies)
    lemma_own = bound_stem_support(registry, counts, lemma, harmonies)
    if not (own >= 2 and own > lemma_own) and not (own and not lemma_own) or \
            len(stem) <= 3 and own < 3:
        return ""
    chosen = {}
    for fam in ALTERNATING_FAMILIES + _ALTERNATING_ADJECTIVES:
        b = _best_variant(registry, counts, stem, fam, harmonies,
                          with_j=False if fam == "poss" else None)
        if b:
            chosen[fam] = b[1]
    vowels = [v for v in "oaeö" if _LINKING_HARMONY[v] in harmonies or
              v == "e" and hungarian.ROUNDED_HARMONY in harmonies]
    shown = {v: sum(stem + v + end in attested for end in ("t", "k", "m", "d"))
             for v in vowels}
    vowel = max(vowels, key=lambda v: shown[v]) if any(shown.values()) else None
    for fam in ALTERNATING_FAMILIES:
        if vowel is None and fam in chosen and _linking_vowel(chosen[fam].name):
            vowel = _linking_vowel(chosen[fam].name)
    if vowel is None:
        vowel = _link(harmonies[-1])
    for fam, name in (("plural", "plural-" + vowel), ("acc", "acc-" + vowel),
                      ("poss", "poss-" + vowel)):
        chosen[fam] = registry.variant_of[registry.flag_of[name]]
    return "".join(registry.flag_of[chosen[fam].name]
                   for fam in ALTERNATING_FAMILIES + _ALTERNATING_ADJECTIVES
                   if fam in chosen)


def without_alternating_families(registry, counts, lemma, f, stem):
    """The lemma's flags `f` without the vowel-initial variants that its
    alternating stem shows to be wrong (vízet, vízek next to vizet, vizek):
    a variant stays only when the web text shows it at least as often as
    the stem's variant of the same family."""
    harmonies = hungarian.stem_harmonies(lemma)
    out = []
    for x in f:
        var = registry.variant_of.get(x)
        if var is None or var.family not in ALTERNATING_FAMILIES or \
                (var.family == "acc" and var.name == "acc-t" and
                 hungarian.ends_in_vowel(lemma)):
            out.append(x)
            continue
        b = _best_variant(registry, counts, stem, var.family, harmonies)
        if counts.get((lemma, x), 0) >= max(b[0] if b else 0, 2):
            out.append(x)
    return "".join(out)


# --- the regular variant first ------------------------------------------------

def regular_verb_flags(registry, verb):
    """The regular variant of every verb family for the stem's shape and
    each harmony it may take (mond: mondanak, mondani; kér: kérnek)."""
    stem = verb[:-2] if verb.endswith("ik") and len(verb) > 3 else verb
    out = []
    for h in hungarian.verb_harmonies(stem):
        for fam in ("present", "past", "cond", "imp"):
            x = registry.flag_of[assign.default_verb_variant(stem, fam, h)]
            if x not in out:
                out.append(x)
    return "".join(out)


def known_lemma_forms(registry, lemmas):
    """{word: flags} that spell out the regular paradigm of each lemma of
    `lemmas` ({lemma: is_verb}); nouns take the flags of both the noun and
    the adjective of their shape. Forms that these derive are regular
    forms of a known word (bort of bor, mondanak of mond), whatever other
    word differs from them by accents only (bőrt, mondának)."""
    out = {}
    for w, is_verb in lemmas.items():
        if is_verb:
            out[w] = regular_verb_flags(registry, w)
        else:
            f = noun_flags(registry, w) + adjective_flags(registry, w)
            out[w] = "".join(sorted(set(f), key=f.index))
    return out


def known_dropped_stems(registry, lemmas):
    """{stem: flags} for the stems that drop the last vowel of the nouns
    `lemmas` (terem: term-, bokor: bokr-), with the accusative, plural and
    possessive of one linking vowel of the lemma's harmony: their forms
    (termeket, bokrot) are regular, whatever twin with more accents the web
    text has (terméket)."""
    out = {}
    for w in sorted(lemmas):
        for stem in assign.alternate_stems(w):
            if len(stem) != len(w) - 1 or stem[-1] != w[-1]:
                continue
            link = _link(hungarian.stem_harmonies(w)[-1])
            out.setdefault(stem, "".join(registry.flag_of[n % link]
                                         for n in ("acc-%s", "plural-%s", "poss-%s")))
    return out


def _variant_forms(registry, stem, name):
    return set(registry.rules.suffix_forms(stem, registry.flag_of[name]))


def regular_linking(registry, verb, f, evidence):
    """The verb flags `f` with the present and conditional of the linking
    vowel that two consonants and -ít call for (mondanak, mondani,
    tanítanak) in place of the variant without it, unless the web words
    `evidence` refuse it: they show two or more forms that only the other
    variant makes and none that only the one with the vowel makes. After
    one consonant or a doubled one the evidence decides alone (kérnek but
    védenek; állnak but hallanak)."""
    stem = verb[:-2] if verb.endswith("ik") and len(verb) > 3 else verb
    if hungarian.final_consonant(stem)[1]:
        return f
    out = []
    for x in f:
        var = registry.variant_of.get(x)
        if var is None or var.family not in ("present", "cond"):
            out.append(x)
            continue
        regular_name = assign.default_verb_variant(stem, var.family, var.harmony)
        if regular_name == var.name or not regular_name.endswith("1"):
            out.append(x)
            continue
        chosen = _variant_forms(registry, verb, var.name)
        regular_forms = _variant_forms(registry, verb, regular_name)
        only_chosen = len((chosen - regular_forms) & evidence)
        only_regular = len((regular_forms - chosen) & evidence)
        if only_chosen >= 2 and only_regular == 0:
            out.append(x)
        else:
            out.append(registry.flag_of[regular_name])
    return "".join(sorted(set(out), key=out.index))


# --- one harmony per lemma ----------------------------------------------------

# The families whose variants differ by vowel harmony.
_HARMONIC_FAMILIES = ("case", "acc", "plural", "plural2", "poss", "adv", "adj",
                      "adjs", "comp", "ness")
_LINK_OF_NAME = {"o": "B", "a": "B", "e": "F", "ö": "R"}


def _variant_harmony(var):
    """The harmony that a noun variant's endings call for, or None when
    they fit any (acc-t, the plural -k of vowel-final stems)."""
    if var.family not in _HARMONIC_FAMILIES:
        return None
    if var.family == "adv":
        return "B" if var.name in ("adv-an", "adv-ul") else "F"
    if var.family == "acc":
        return _LINK_OF_NAME.get(var.name[4:])
    return var.harmony


def fits_harmony(var, harmony):
    """True when the endings of `var` may follow a stem of `harmony`: a
    rounded stem takes the front variants too (tüzek, betűsek), and the
    -i adjective and the -ság/-ség noun know no rounded harmony."""
    h = _variant_harmony(var)
    return h is None or h == harmony or harmony == "R" and h == "F"


def keep_harmony(registry, f, harmony):
    """The flags `f` without the noun variants of another harmony than
    `harmony` (nézés: nézésre, not nézésra)."""
    return "".join(x for x in f if x not in registry.variant_of or
                   fits_harmony(registry.variant_of[x], harmony))


def case_harmonies(registry, f):
    return {registry.variant_of[x].harmony for x in f
            if x in registry.variant_of and registry.variant_of[x].family == "case"}


def compound_last_part(registry, entries, word, forbidden="!"):
    """The longest last part T of `word` = X + T, where X is a noun or
    adjective of three letters or more and T one of three letters or more
    (or év) whose case endings take one harmony (városnézés: nézés,
    határérték: érték); None when there is none. A last part whose only
    vowels are i and í (min, hír) tells too little: vitamin is no vita +
    min."""
    for i in range(3, len(word) - 1):
        head, tail = word[:i], word[i:]
        if len(tail) < 3 and tail != "év" or not set(tail) & (hungarian.VOWELS - set("ií")):
            continue
        hf, tf = entries.get(head), entries.get(tail)
        if not hf or not tf or hf.startswith(forbidden) or tf.startswith(forbidden) or \
                not case_harmonies(registry, hf):
            continue
        if len(case_harmonies(registry, tf)) == 1:
            return tail
    return None


def with_last_part_harmony(registry, entries, word, forbidden="!"):
    """The flags of `word` with the noun variants of its last part when the
    word's own case endings take another harmony: a compound's endings
    follow its last part (városnézésre, határértékeinek), whatever vowels
    its first part has. Returns the flags unchanged otherwise."""
    f = entries[word]
    own = case_harmonies(registry, f)
    if not own or word != word.lower():
        return f
    tail = compound_last_part(registry, entries, word, forbidden)
    if tail is None:
        return f
    tail_harmony = next(iter(case_harmonies(registry, entries[tail])))
    if own == {tail_harmony}:
        return f
    keep = "".join(x for x in f if x not in registry.variant_of or
                   registry.variant_of[x].family not in _HARMONIC_FAMILIES)
    return keep + "".join(x for x in entries[tail] if x in registry.variant_of and
                          registry.variant_of[x].family in _HARMONIC_FAMILIES and
                          x not in keep)


def add_participle_comparatives(registry, entries, participles):
    """Gives the participles among the entries (olvasott, kiemelkedő,
    megbízható) the comparative of their harmony; returns how many."""
    n = 0
    for w in sorted(participles):
        f = entries.get(w)
        if not f or f.startswith("!") or not case_harmonies(registry, f):
            continue
        h = "B" if hungarian.stem_harmonies(w)[-1] == hungarian.BACK_HARMONY else "F"
        x = registry.flag_of["comp-" + h]
        if not any(registry.variant_of[y].family == "comp" for y in f
                   if y in registry.variant_of):
            entries[w] = f + x
            n += 1
    return n
