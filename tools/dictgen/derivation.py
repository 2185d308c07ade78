"""Derivational classes that the paradigm flags do not reach by themselves.

The checker strips one suffix and at most one prefix, so a derived word
whose endings go beyond one rule needs a lemma of its own: the comparative
of a participle (zavartabb) is a rule of the lemma zavart, not of zavar.
This pass runs once every lemma has its flags and adds, for the classes
below, the lemmas or flags that make the derived words:

- participles used as adjectives (kiforrott, zavart, tanult) take the
  comparative and the noun of state (zavartabbá, kiforrottsága);
- privative adjectives (megbízhatatlan) and the adjectives in -ó/-ő/-ú/-ű
  (idegesítő, közkeletű) take the comparative;
- verbs in -ul/-ül made from adjectives (élénkül, szürkül, kábul) are
  verbs with the verbal prefixes (beszürkül, kifinomul);
- causatives in -at/-et, -tat/-tet of known verbs (ellenőriztet,
  befejeztet, megrázat) are verbs with the verbal prefixes;
- -z verbs made from a vowel-final noun have their -zik form (fotózik);
- the listed forms of the irregular verbs take the verbal prefixes
  (elvitt, megettem);
- a few adjectives end compounds of any noun (röpképes, mozgásszegény);
- the -ó/-ő noun of a verb makes its -s adjective (unokázós, bebújós:
  a thing that goes with the activity);
- the adjectives of measure and count (-fős, -órás, -kilós, -fogásos)
  take every number written in letters before them (tizenkétfős,
  hétfogásos).

The new verbs need a form in the web text (with or without a verbal
prefix), so that the rules make no verbs out of chance adverbs (magyarul)
or nouns (mondat).
"""

import bisect
import re

import clean
import hungarian
import irregular
import paradigms
import regular
from flags import (COMPOUND_FLAG, COMPOUND_LAST_FLAG, NUMBER_ADJECTIVE_FLAG,
                   VERB_PREFIX_FLAG)

# Adjectives that end compounds of any noun: free of, poor in, rich in,
# able to, proof against.
COMPOUND_END_ADJECTIVES = ("képes", "szegény", "mentes", "dús", "biztos")

_FORBIDDEN = "!"

# Verbs whose causative is not made from the lemma (megy: menet, jön:
# jövet, eszik: etet); their own forms would pass for a causative's
# (megyetek).
IRREGULAR_VERBS = frozenset("""
megy jön van lesz tesz vesz visz hisz eszik iszik alszik fekszik nyugszik
haragszik lő nő sző fő ró vív
""".split())


def _families(registry, f):
    out = set()
    for x in f:
        var = registry.variant_of.get(x)
        if var is not None:
            out.add(var.family)
    return out


def _has(registry, f, family):
    return family in _families(registry, f)


def _back(harmony):
    return harmony == hungarian.BACK_HARMONY


def _free(entries, word):
    """True when `word` has no entry or a flat one: a web word listed as
    it is, which the derived lemma may replace (élénkül, kilós)."""
    return entries.get(word, "") == ""


def _add(entries, word, extra):
    f = entries.get(word, "")
    entries[word] = f + "".join(x for x in extra if x not in f)


def unprefixed_evidence(evidence):
    """The web words and what is left of them after a verbal prefix: a
    prefixed form (beszürkült) is evidence for the verb without it."""
    out = set(evidence)
    for w in evidence:
        for p in paradigms.VERB_PREFIXES:
            if w.startswith(p) and len(w) - len(p) >= 3:
                out.add(w[len(p):])
    return out


def _verb_of_participle(registry, entries, word):
    """The verb whose past participle `word` is (zavart: zavar, kiforrott:
    forr), or None. A verbal prefix before the participle is allowed."""
    rests = [word]
    for p in paradigms.VERB_PREFIXES:
        if word.startswith(p) and len(word) - len(p) >= 4:
            rests.append(word[len(p):])
    for rest in rests:
        # The participle may keep -ott where the past has -t (kiforrott
        # next to forrt).
        cuts = (1, 3) if rest.endswith(("ott", "ett", "ött")) else (1,)
        for cut in cuts:
            base = rest[:-cut]
            if len(base) < 2:
                continue
            for verb in (base, base + "ik"):
                f = entries.get(verb)
                if f is None or f.startswith(_FORBIDDEN):
                    continue
                for x in f:
                    var = registry.variant_of.get(x)
                    if var is None or var.family != "past":
                        continue
                    if cut == 3 or rest in registry.rules.suffix_forms(verb, x):
                        return verb
    return None


def participle_adjectives(registry, entries):
    """Gives the comparative and the noun of state to the participles that
    stand as adjectives (zavart: zavartabb, zavartság). Returns the words
    changed."""
    fl = registry.flag_of
    changed = []
    for w in sorted(entries):
        f = entries[w]
        if f.startswith(_FORBIDDEN) or w != w.lower() or len(w) < 4 or \
                not w.endswith("t") or _has(registry, f, "present"):
            continue
        h = registry.harmony_of(f, "case")
        if h is None or _verb_of_participle(registry, entries, w) is None:
            continue
        hb = "B" if _back(h) else "F"
        extra = fl["comp-" + hb] + fl["ness-" + hb]
        if any(x not in f for x in extra):
            _add(entries, w, extra)
            changed.append(w)
        _superlative_stem(registry, entries, w, h)
    return changed


_PRIVATIVE_ENDINGS = ("atlan", "etlen", "talan", "telen")


def privative_comparatives(registry, entries):
    """Gives the comparative to the privative adjectives listed as lemmas
    (megbízhatatlan: megbízhatatlanabbá). Returns the words changed."""
    changed = []
    for w in sorted(entries):
        f = entries[w]
        if f.startswith(_FORBIDDEN) or not w.endswith(_PRIVATIVE_ENDINGS) or \
                len(w) < 7 or w != w.lower():
            continue
        _give_comparative(registry, entries, w, changed)
    return changed


def _give_comparative(registry, entries, word, changed):
    """Adds the comparative flag of `word`'s harmony to its entry, noting
    the word in `changed` when its flags grew. Returns the harmony, None
    when the entry shows none."""
    f = entries[word]
    h = registry.harmony_of(f, "case")
    if h is None:
        return None
    x = registry.flag_of["comp-" + ("B" if _back(h) else "F")]
    if x not in f:
        _add(entries, word, x)
        changed.append(word)
    return h


# Adjectives in -ú/-ű that make the comparative of another stem (hosszabb,
# könnyebb, lassabb, ifjabb).
_SHORTENED_COMPARATIVES = frozenset(("hosszú", "könnyű", "lassú", "ifjú"))


def _superlative_stem(registry, entries, word, harmony):
    """leg- with the comparative only (legvédettebb, not legvédett)."""
    x = registry.flag_of["comp-" + ("B" if _back(harmony) else "F")]
    if not word.startswith("leg") and _free(entries, "leg" + word):
        entries["leg" + word] = _FORBIDDEN + x


def vowel_final_comparatives(registry, entries):
    """Gives the comparative and its superlative to the adjectives in
    -ó/-ő/-ú/-ű that have the -n adverb (idegesítő: idegesítőbb,
    legkedvezőbb; közkeletű: közkeletűbb): the adverb tells the adjective
    from the noun (olvasó). Returns the words changed."""
    fl = registry.flag_of
    adverbs = {fl["adv-an"], fl["adv-en"]}
    changed = []
    for w in sorted(entries):
        f = entries[w]
        if f.startswith(_FORBIDDEN) or len(w) < 5 or w[-1] not in "óőúű" or \
                w != w.lower() or w.endswith(tuple(_SHORTENED_COMPARATIVES)) or \
                adverbs.isdisjoint(f) or _has(registry, f, "present"):
            continue
        h = _give_comparative(registry, entries, w, changed)
        if h is None:
            continue
        _superlative_stem(registry, entries, w, h)
    return changed


def _adjective_verbs_of(word, harmony):
    """The verbs that an adjective makes of itself: -ul/-ül (élénk:
    élénkül, szürke: szürkül, lassú: lassul) and, after a consonant,
    -odik/-edik/-ödik (bizonytalan: bizonytalanodik, erős: erősödik).
    Returns [(verb, its -ás/-és noun, its past participle)]."""
    back = _back(harmony)
    if word[-1] in "aeúű":
        stem = word[:-1]
    elif hungarian.ends_in_vowel(word):
        return []
    else:
        stem = word
    if len(stem) < 3 or stem.endswith(("ul", "ül")):
        return []
    ul = "ul" if back else "ül"
    out = [(stem + ul, stem + ul + ("ás" if back else "és"), stem + ul + "t")]
    if stem == word:
        o = {"B": "o", "F": "e", "R": "ö"}[harmony]
        out.append((stem + o + "dik", stem + o + ("dás" if back else "dés"),
                    stem + o + "d" + o + "tt"))
    return out


def _new_verb_flags(registry, verb):
    return regular.regular_verb_flags(registry, verb) + VERB_PREFIX_FLAG


def _verb_noun_flags(registry, verb, back):
    """The -ás/-és noun of a verb, with its regular paradigm and the
    verbal prefixes (élénkülés, beszürkülés)."""
    fl = registry.flag_of
    h = "B" if back else "F"
    v = "o" if back else "e"
    return (fl["case-" + (hungarian.BACK_HARMONY if back else hungarian.FRONT_HARMONY)] +
            fl["acc-t"] + fl["plural-" + v] + fl["poss-" + ("a" if back else "e")] +
            fl["adj-i-" + h] + VERB_PREFIX_FLAG)


class Seen:
    """The web words with and without their verbal prefix, sorted so that
    the words that begin with a stem are found without spelling out the
    paradigm of every candidate."""

    def __init__(self, evidence):
        self.words = unprefixed_evidence(evidence)
        self._sorted = sorted(self.words)

    def __contains__(self, word):
        return word in self.words

    def any_starting(self, head):
        i = bisect.bisect_left(self._sorted, head)
        return i < len(self._sorted) and self._sorted[i].startswith(head)


def _attested_forms(registry, word, flags, seen):
    # Every form of a verb begins with its stem less the last letter
    # (ellenőriztet: ellenőriztess).
    stem = word[:-2] if word.endswith("ik") else word
    if not seen.any_starting(stem[:-1]):
        return set()
    return {x for x in registry.rules.expand(word, flags) if x in seen}


_INCHOATIVE_ADJECTIVE = re.compile("(t[ae]l[ae]n|tl[ae]n|[^aáeéiíoóöőuúüű][aoeö]s)$")


def _participle_flags(registry, back):
    fl = registry.flag_of
    hb = "B" if back else "F"
    v = "a" if back else "e"
    return (fl["case-" + (hungarian.BACK_HARMONY if back else hungarian.FRONT_HARMONY)] +
            fl["acc-" + v] + fl["plural-" + v] + fl["comp-" + hb] + fl["ness-" + hb] +
            VERB_PREFIX_FLAG)


def adjective_verbs(registry, entries, seen):
    """Adds the verbs of adjectives (élénkül, bizonytalanodik) that the web
    text shows in a form other than the adjective's own -ul adverb, with
    their -ás/-és noun and their participle, and gives the verbal prefixes
    to those listed already (szürkül: beszürkül). `seen`: a Seen of the
    web words. Returns the verbs added or changed."""
    changed = []
    for w in sorted(entries):
        f = entries[w]
        if f.startswith(_FORBIDDEN) or w != w.lower() or len(w) < 4 or \
                not _has(registry, f, "comp") or _has(registry, f, "present"):
            continue
        h = registry.harmony_of(f, "case")
        if h is None:
            continue
        own = None
        for verb, noun, participle in _adjective_verbs_of(w, h):
            old = entries.get(verb)
            if not _free(entries, verb):
                if not old.startswith(_FORBIDDEN) and _has(registry, old, "present") and \
                        VERB_PREFIX_FLAG not in old:
                    _add(entries, verb, VERB_PREFIX_FLAG)
                    changed.append(verb)
                continue
            vf = _new_verb_flags(registry, verb)
            forms = _attested_forms(registry, verb, vf, seen)
            # The adjective's adverb (magyarul) is no evidence for a verb.
            if own is None:
                own = set(registry.rules.expand(w, f))
            forms -= own
            # -talan/-telen and -s adjectives make their -odik verb
            # whatever the web text shows (bizonytalanodik,
            # kényelmesedik): it is regular with them.
            regular_inchoative = verb.endswith("dik") and len(w) >= 6 and \
                _INCHOATIVE_ADJECTIVE.search(w) is not None
            if not forms and noun not in seen and not seen.any_starting(participle) and \
                    not regular_inchoative:
                continue
            entries[verb] = vf
            back = _back(h)
            if _free(entries, noun):
                entries[noun] = _verb_noun_flags(registry, noun, back)
            if _free(entries, participle):
                entries[participle] = _participle_flags(registry, back)
            changed.append(verb)
    return changed


def _syllables(word):
    return sum(ch in hungarian.VOWELS for ch in word)


def causative_of(verb, harmony):
    """The causative of a verb (ír: írat, lát: láttat, ellenőriz:
    ellenőriztet, tanít: taníttat), or None for a vowel-final stem."""
    stem = verb[:-2] if verb.endswith("ik") and len(verb) > 4 else verb
    if hungarian.ends_in_vowel(stem):
        return None
    back = _back(harmony)
    short = "at" if back else "et"
    long_ = "tat" if back else "tet"
    if stem.endswith("ít") or _syllables(stem) > 1:
        return stem + long_
    if stem.endswith("t"):
        return stem + long_
    return stem + short


def _slips_of_verb(registry, entries, verb, c, vf):
    """The forms of the causative `c` (flags `vf`) that one usual slip
    turns into a form of its verb: rögzíttetem next to rögzítettem,
    befejeztet next to befejezett, kapat next to kapta. Writers make those
    slips far more often than they use the causative."""
    def unprefixed(w, f):
        return registry.rules.expand(w, f.replace(VERB_PREFIX_FLAG, ""))
    verb_forms = unprefixed(verb, entries[verb])
    return sorted(x for x in unprefixed(c, vf)
                  if x not in verb_forms and not clean.near_spellings(x).isdisjoint(verb_forms))


def causatives(registry, entries, seen, derives):
    """Adds the causatives of the verbs that take the verbal prefixes,
    when the web text shows a form of the causative that no other lemma
    makes (ellenőriztetni, befejeztette). The forms one slip away from a
    form of the verb itself are forbidden words (befejeztet, but
    befejeztetni), and such a causative takes no verbal prefix, whose
    forms would have the same slips (megkapat next to megkapta). The
    causative of an -ít verb is left out: -íttet is -ített with one t
    moved in nearly every form (rögzíttetem, rögzítettem).
    `derives(word)`: whether the entries so far make the word. Returns
    the verbs added."""
    added = []
    for w in sorted(entries):
        f = entries[w]
        if f.startswith(_FORBIDDEN) or len(w) < 3 or w != w.lower():
            continue
        h = registry.harmony_of(f, "present")
        if h is None:
            continue
        c = causative_of(w, h)
        if c is None or not _free(entries, c) or len(c) < 5 or w in IRREGULAR_VERBS or \
                w.endswith("ít"):
            continue
        # A verb with a prefix already (befejez) takes none: its
        # causative (befejeztet) takes none either.
        vf = regular.regular_verb_flags(registry, c) + (
            VERB_PREFIX_FLAG if VERB_PREFIX_FLAG in f else "")
        # A web word listed flat is no form of another lemma.
        forms = {x for x in _attested_forms(registry, c, vf, seen)
                 if entries.get(x) == "" or not derives(x)}
        if not forms:
            continue
        slips = _slips_of_verb(registry, entries, w, c, vf)
        if slips:
            vf = vf.replace(VERB_PREFIX_FLAG, "")
        entries[c] = (_FORBIDDEN if c in slips else "") + vf
        for x in slips:
            if x != c and _free(entries, x) and not derives(x):
                entries[x] = _FORBIDDEN
        noun = c + ("ás" if _back(h) else "és")
        if _free(entries, noun):
            entries[noun] = _verb_noun_flags(registry, noun, _back(h)).replace(
                VERB_PREFIX_FLAG, "" if VERB_PREFIX_FLAG not in vf else VERB_PREFIX_FLAG)
        added.append(c)
    return added


def zik_verbs(registry, entries):
    """Adds the -zik form of the -z verbs made from a vowel-final noun
    (fotóz: fotózik, videóz: videózik), with the same conjugation.
    Returns the verbs added."""
    added = []
    for w in sorted(entries):
        f = entries[w]
        # The noun ends in a long vowel or i (fotó, kávé, buli): after a
        # short o, e or ö the -z is the verb ending of a consonant stem
        # (adományoz, korlátoz), which takes no -ik.
        if f.startswith(_FORBIDDEN) or not w.endswith("z") or len(w) < 5 or w != w.lower() or \
                w[-2] not in "áéióőúű" or not _free(entries, w + "ik"):
            continue
        noun = entries.get(w[:-1])
        if noun is None or noun.startswith(_FORBIDDEN) or len(w) < 5 or \
                registry.harmony_of(noun, "case") is None or _has(registry, noun, "present"):
            continue
        vf = "".join(x for x in f if x == VERB_PREFIX_FLAG or
                     (registry.variant_of.get(x) is not None and
                      registry.variant_of[x].family in ("present", "past", "cond", "imp")))
        if not _has(registry, vf, "present"):
            continue
        entries[w + "ik"] = vf + ("" if VERB_PREFIX_FLAG in vf else VERB_PREFIX_FLAG)
        added.append(w + "ik")
    return added


# The forms of "to be", which a verbal prefix does not join into one word
# (be volt, ki van are two words; megvan is listed), and gyere, whose
# prefix follows it (gyere be).
_BE_FORMS = frozenset("""
vagyok vagy van vagyunk vagytok vannak voltam voltál volt voltunk voltatok
voltak volna lenne lennék lennél lennénk lennétek lennének legyen legyek légy
legyél legyünk legyetek legyenek lenni levő lévő lennie lenniük leszek leszel
lesz leszünk lesztek lesznek lett lettem lettél lettünk lettetek lettek
gyere gyertek
""".split())


def irregular_prefixed(entries):
    """Gives the verbal prefixes to the listed forms of the irregular
    verbs (vitt: elvitt, továbbvitt; ettem: megettem), but not to those
    of the verb "to be". Returns the words changed."""
    changed = []
    for w in sorted(irregular.IRREGULAR_FORMS - _BE_FORMS):
        f = entries.get(w, "")
        if "-" in w or f.startswith(_FORBIDDEN) or VERB_PREFIX_FLAG in f:
            continue
        _add(entries, w, VERB_PREFIX_FLAG)
        changed.append(w)
    return changed


def compound_end_adjectives(entries):
    """Lets the adjectives of COMPOUND_END_ADJECTIVES end compounds
    (cukormentes, vitaminszegény, életképes). Returns the words changed."""
    changed = []
    for w in COMPOUND_END_ADJECTIVES:
        f = entries.get(w)
        if f is None or COMPOUND_FLAG in f or COMPOUND_LAST_FLAG in f:
            continue
        _add(entries, w, COMPOUND_LAST_FLAG)
        changed.append(w)
    return changed


def activity_adjectives(registry, entries, derives):
    """Gives the -s adjective to the -ó/-ő noun of every verb that takes
    the verbal prefixes (unokázik: unokázós, főz: főzős, bebújós), with
    the prefixes too, unless the stem's -os/-es/-ös adjective is a word:
    zavarós would pass for zavaros with the vowel made long. Returns the
    -ó/-ő words changed."""
    fl = registry.flag_of
    changed = []
    for w in sorted(entries):
        f = entries[w]
        if f.startswith(_FORBIDDEN) or VERB_PREFIX_FLAG not in f or w in IRREGULAR_VERBS:
            continue
        h = registry.harmony_of(f, "present")
        stem = w[:-2] if w.endswith("ik") and len(w) > 4 else w
        if h is None or len(stem) < 3 or hungarian.ends_in_vowel(stem):
            continue
        back = _back(h)
        noun = stem + ("ó" if back else "ő")
        if any(derives(stem + v + "s") for v in ("o" if back else "eö")):
            continue
        old = entries.get(noun, "")
        if old.startswith(_FORBIDDEN):
            continue
        extra = fl["adj-s-V" + ("B" if back else "F")] + VERB_PREFIX_FLAG
        if any(x not in old for x in extra):
            _add(entries, noun, extra)
            changed.append(noun)
    return changed


_UNITS = ["egy", "két", "három", "négy", "öt", "hat", "hét", "nyolc", "kilenc"]
_TENS = [("tíz", "tizen"), ("húsz", "huszon"), ("harminc", "harminc"),
         ("negyven", "negyven"), ("ötven", "ötven"), ("hatvan", "hatvan"),
         ("hetven", "hetven"), ("nyolcvan", "nyolcvan"), ("kilencven", "kilencven")]


def number_words():
    """The numbers written in letters that join an adjective of measure
    into one word: one to ninety-nine, the hundreds, a few thousands, the
    fractions and the indefinite quantities (többnapos, sokéves)."""
    out = list(_UNITS)
    for alone, joined in _TENS:
        out.append(alone)
        out += [joined + u for u in _UNITS]
    out += ["száz"] + [u + "száz" for u in _UNITS[1:]]
    out += ["ezer", "kétezer", "háromezer", "ötezer", "tízezer"]
    out += ["fél", "másfél", "negyed", "háromnegyed", "több", "sok"]
    return out


# Adjectives of measure and count that follow a number as one word
# (háromórás, kétfős, ötcsillagos, hétfogásos, négykerekű).
MEASURE_ADJECTIVES = """
másodperces perces órás napos hetes hónapos éves évtizedes évszázados
éjszakás hétvégés
fős személyes tagú gyermekes gyerekes szobás ágyas ajtós kerekű üléses
szintes emeletes sávos csillagos fogásos adagos szeletes tojásos darabos
részes részű oldalas oldalú kötetes fejezetes tételes soros szavas jegyű
literes decis centis kilós dekás grammos tonnás méteres centiméteres
milliméteres kilométeres négyzetméteres köbméteres fokos forintos eurós
dolláros százalékos lóerős hengeres fordulós játszmás szettes menetes
gólos pontos lépcsős szakaszos rétegű színű lábú szemű kezű
""".split()


def measure_adjectives(registry, entries):
    """Gives the adjectives of MEASURE_ADJECTIVES their regular paradigm
    and the numbers before them. Only the adjective takes the number, so
    a number run together with a noun (kétember) is still refused.
    Returns the words changed."""
    if NUMBER_ADJECTIVE_FLAG not in registry.rules.prefixes:
        registry.rules.add_block("PFX", NUMBER_ADJECTIVE_FLAG, True,
                                 [("", n, ".") for n in number_words()])
    changed = []
    for w in MEASURE_ADJECTIVES:
        f = entries.get(w, "")
        if f.startswith(_FORBIDDEN):
            continue
        # No comparative: a measure has no degrees (kétfősebb).
        own = "".join(x for x in regular.adjective_flags(registry, w)
                      if registry.variant_of[x].family not in ("comp", "ness"))
        _add(entries, w, own + NUMBER_ADJECTIVE_FLAG)
        changed.append(w)
    return changed


def add_derivations(registry, entries, evidence, derives, log=print):
    """Runs every pass above on `entries` ({word: flags}) in place.
    `evidence`: the lower-case web words; `derives(word)`: whether the
    entries before this pass make the word."""
    seen = Seen(evidence)
    log("participles as adjectives: %d" % len(participle_adjectives(registry, entries)))
    log("comparatives in -óbb/-őbb/-úbb/-űbb: %d" % len(
        vowel_final_comparatives(registry, entries)))
    log("privative comparatives: %d" % len(privative_comparatives(registry, entries)))
    log("verbs of adjectives in -ul/-ül: %d" % len(adjective_verbs(registry, entries, seen)))
    log("causatives: %d" % len(causatives(registry, entries, seen, derives)))
    log("-zik verbs: %d" % len(zik_verbs(registry, entries)))
    log("irregular forms with the verbal prefixes: %d" % len(irregular_prefixed(entries)))
    log("adjectives ending compounds: %d" % len(compound_end_adjectives(entries)))
    log("-ós/-ős adjectives of verbs: %d" % len(activity_adjectives(registry, entries, derives)))
    log("adjectives of measure after numbers: %d" % len(measure_adjectives(registry, entries)))
