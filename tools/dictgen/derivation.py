"""Derivational classes that the paradigm flags do not reach by themselves.

The checker strips one suffix and at most one prefix, so a derived word
whose endings go beyond one rule needs a lemma of its own: the comparative
of a participle (zavartabb) is a rule of the lemma zavart, not of zavar.
This pass runs once every lemma has its flags and adds, for the classes
below, the lemmas or flags that make the derived words:

- participles used as adjectives (kiforrott, zavart, tanult) take the
  comparative and the noun of state (zavartabbá, kiforrottsága);
- privative adjectives (megbízhatatlan) take the comparative;
- verbs in -ul/-ül made from adjectives (élénkül, szürkül, kábul) are
  verbs with the verbal prefixes (beszürkül, kifinomul);
- causatives in -at/-et, -tat/-tet of known verbs (ellenőriztet,
  befejeztet, megrázat) are verbs with the verbal prefixes;
- -z verbs made from a vowel-final noun have their -zik form (fotózik);
- a few adjectives end compounds of any noun (röpképes, mozgásszegény).

The new verbs need a form in the web text (with or without a verbal
prefix), so that the rules make no verbs out of chance adverbs (magyarul)
or nouns (mondat).
"""

import bisect

import clean
import hungarian
import paradigms
import regular
from flags import COMPOUND_FLAG, COMPOUND_LAST_FLAG, VERB_PREFIX_FLAG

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


def _noun_harmony(registry, f):
    """The harmony of the entry's case endings, or None for no case flag."""
    for x in f:
        var = registry.variant_of.get(x)
        if var is not None and var.family == "case":
            return var.harmony
    return None


def _back(harmony):
    return harmony == hungarian.BACK_HARMONY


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
        h = _noun_harmony(registry, f)
        if h is None or _verb_of_participle(registry, entries, w) is None:
            continue
        hb = "B" if _back(h) else "F"
        extra = fl["comp-" + hb] + fl["ness-" + hb]
        if any(x not in f for x in extra):
            _add(entries, w, extra)
            changed.append(w)
    return changed


_PRIVATIVE_ENDINGS = ("atlan", "etlen", "talan", "telen")


def privative_comparatives(registry, entries):
    """Gives the comparative to the privative adjectives listed as lemmas
    (megbízhatatlan: megbízhatatlanabbá). Returns the words changed."""
    fl = registry.flag_of
    changed = []
    for w in sorted(entries):
        f = entries[w]
        if f.startswith(_FORBIDDEN) or not w.endswith(_PRIVATIVE_ENDINGS) or \
                len(w) < 7 or w != w.lower():
            continue
        h = _noun_harmony(registry, f)
        if h is None:
            continue
        x = fl["comp-" + ("B" if _back(h) else "F")]
        if x not in f:
            _add(entries, w, x)
            changed.append(w)
    return changed


def _adjective_verb(word, harmony):
    """The -ul/-ül verb of an adjective (élénk: élénkül, szürke: szürkül,
    lassú: lassul), or None for a shape that makes none."""
    end = "ul" if _back(harmony) else "ül"
    if word[-1] in "aeúű":
        stem = word[:-1]
    elif hungarian.ends_in_vowel(word):
        return None
    else:
        stem = word
    if len(stem) < 3 or stem.endswith(("ul", "ül")):
        return None
    return stem + end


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


def adjective_verbs(registry, entries, seen):
    """Adds the -ul/-ül verbs of adjectives (élénkül) that the web text
    shows in a form other than the adjective's own -ul adverb, and gives
    the verbal prefixes to those listed already (szürkül: beszürkül).
    `seen`: a Seen of the web words. Returns
    the verbs added or changed."""
    changed = []
    for w in sorted(entries):
        f = entries[w]
        if f.startswith(_FORBIDDEN) or w != w.lower() or len(w) < 4 or \
                not _has(registry, f, "comp") or _has(registry, f, "present"):
            continue
        h = _noun_harmony(registry, f)
        if h is None:
            continue
        verb = _adjective_verb(w, h)
        if verb is None:
            continue
        old = entries.get(verb)
        if old is not None:
            if not old.startswith(_FORBIDDEN) and _has(registry, old, "present") and \
                    VERB_PREFIX_FLAG not in old:
                _add(entries, verb, VERB_PREFIX_FLAG)
                changed.append(verb)
            continue
        vf = _new_verb_flags(registry, verb)
        forms = _attested_forms(registry, verb, vf, seen)
        # The adjective's adverb (magyarul) is no evidence for a verb.
        forms -= set(registry.rules.expand(w, f))
        noun = verb[:-2] + ("ulás" if _back(h) else "ülés")
        if noun in seen:
            forms.add(noun)
        if not forms:
            continue
        entries[verb] = vf
        if noun not in entries:
            entries[noun] = _verb_noun_flags(registry, noun, _back(h))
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


def _verb_harmony(registry, f):
    for x in f:
        var = registry.variant_of.get(x)
        if var is not None and var.family == "present":
            return var.harmony
    return None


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
        if f.startswith(_FORBIDDEN) or VERB_PREFIX_FLAG not in f or len(w) < 3:
            continue
        h = _verb_harmony(registry, f)
        if h is None:
            continue
        c = causative_of(w, h)
        if c is None or c in entries or len(c) < 5 or w in IRREGULAR_VERBS or \
                w.endswith("ít"):
            continue
        vf = _new_verb_flags(registry, c)
        forms = {x for x in _attested_forms(registry, c, vf, seen) if not derives(x)}
        if not forms:
            continue
        slips = _slips_of_verb(registry, entries, w, c, vf)
        if slips:
            vf = vf.replace(VERB_PREFIX_FLAG, "")
        entries[c] = (_FORBIDDEN if c in slips else "") + vf
        for x in slips:
            if x != c and x not in entries and not derives(x):
                entries[x] = _FORBIDDEN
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
        if f.startswith(_FORBIDDEN) or not w.endswith("z") or len(w) < 5 or \
                w[-2] not in "áéióőúű" or w + "ik" in entries:
            continue
        noun = entries.get(w[:-1])
        if noun is None or noun.startswith(_FORBIDDEN) or len(w) < 5 or \
                _noun_harmony(registry, noun) is None or _has(registry, noun, "present"):
            continue
        vf = "".join(x for x in f if x == VERB_PREFIX_FLAG or
                     (registry.variant_of.get(x) is not None and
                      registry.variant_of[x].family in ("present", "past", "cond", "imp")))
        if not _has(registry, vf, "present"):
            continue
        entries[w + "ik"] = vf + ("" if VERB_PREFIX_FLAG in vf else VERB_PREFIX_FLAG)
        added.append(w + "ik")
    return added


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


def add_derivations(registry, entries, evidence, derives, log=print):
    """Runs every pass above on `entries` ({word: flags}) in place.
    `evidence`: the lower-case web words; `derives(word)`: whether the
    entries before this pass make the word."""
    seen = Seen(evidence)
    log("participles as adjectives: %d" % len(participle_adjectives(registry, entries)))
    log("privative comparatives: %d" % len(privative_comparatives(registry, entries)))
    log("verbs of adjectives in -ul/-ül: %d" % len(adjective_verbs(registry, entries, seen)))
    log("causatives: %d" % len(causatives(registry, entries, seen, derives)))
    log("-zik verbs: %d" % len(zik_verbs(registry, entries)))
    log("adjectives ending compounds: %d" % len(compound_end_adjectives(entries)))
