#!/usr/bin/env python3
"""Regenerates data/hu.aff and data/hu.dic from the Debian sources.

Usage: python3 tools/dictgen/build.py [--out DIR] [--cache DIR]

The output is byte-identical on every run for the same sources.
"""

import argparse
import collections
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import aff_settings  # noqa: E402
import analyser  # noqa: E402
import assign  # noqa: E402
from assign import Assigner  # noqa: E402
import clean  # noqa: E402
import compounds  # noqa: E402
import derivation  # noqa: E402
import everyday_vocabulary as everyday  # noqa: E402
import flags  # noqa: E402
import foreign_vocabulary  # noqa: E402
import hungarian  # noqa: E402
import hyphenated  # noqa: E402
import irregular  # noqa: E402
import names  # noqa: E402
import paradigms  # noqa: E402
import misspellings  # noqa: E402
import product_filter  # noqa: E402
import regular  # noqa: E402
import sources  # noqa: E402
import technical  # noqa: E402
import text  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))


def corpus_counts(docs):
    """Word and letter frequencies of the development documents."""
    words = collections.Counter()
    letters = collections.Counter()
    for _, body in docs:
        for w in text.driver_words(text.encode(body).split(b"\n")):
            u = text.decode(w)
            words[u] += 1
            for ch in u.lower():
                letters[ch] += 1
    return words, letters


def write_latin2(path, lines):
    data = "".join(line + "\n" for line in lines).encode(text.ENCODING)
    with open(path, "wb") as f:
        f.write(data)


def dic_lines(entries):
    """entries: {word: flags}. A count line, then the entries sorted by
    their 8-bit bytes."""
    rows = []
    for word, fl in entries.items():
        rows.append(word + ("/" + "".join(sorted(set(fl), key=fl.index)) if fl else ""))
    rows.sort(key=lambda r: r.encode(text.ENCODING))
    for r in rows:
        assert len(r.encode(text.ENCODING)) <= 255, r
    return [str(len(rows))] + rows


FORBIDDEN_FLAG = "!"


def accent_poor(words, protected, strict=False, endings_differ=False):
    """Words that look typed without their accents: a word without any
    accent for which another word of the set adds accents (hazak next to
    házak), or a word for which another adds two or more (almaja next to
    almája); words in `protected` are kept. `strict`: one added accent is
    enough for any word (irás next to írás). `endings_differ`: a word in
    -et or -ek is no copy of the same word in -ét or -ék, since these
    endings come in pairs (fejet and fejét, kertek and kerték); so are -at
    and -át, -ak and -ák after a consonant-final noun of the set (nyakat
    and nyakát) and in verb forms (tartottak and tartották), but not after
    the lengthened vowel of a vowel-final word (listat next to listát)."""
    groups = {}
    for w in words:
        groups.setdefault(clean.deaccent(w), []).append(w)
    out = set()
    for group in groups.values():
        if len(group) < 2:
            continue
        for w in group:
            if w in protected:
                continue
            need = 1 if strict or clean.deaccent(w) == w else 2
            if any(clean.adds_accents(w, o) >= need and
                   not (endings_differ and _ending_pair(w, o, words)) for o in group):
                out.add(w)
    return out


# Case endings that show a word of back harmony (nyak-ban), unlike a piece
# of a word (haszn, list) or a vowel-final word cut short (listá-ban).
_BACK_CASES = ("nak", "ban", "ból", "ra", "ról", "hoz", "tól", "val")
# The consonants between a verb stem and -ak/-ák (tart-ott-ak, tud-j-ak,
# lát-n-ak, szakít-s-ak).
_VERB_FORM_INFIXES = ("ott", "tt", "t", "j", "n", "s", "")


def _ending_pair(plain, accented, words):
    if plain[:-2] != accented[:-2]:
        return False
    if plain[-2:] in ("et", "ek"):
        return accented[-2:] == "é" + plain[-1]
    if plain[-2:] not in ("at", "ak") or accented[-2:] != "á" + plain[-1]:
        return False
    stem = plain[:-2]
    if not hungarian.ends_in_vowel(stem) and any(stem + e in words for e in _BACK_CASES):
        return True  # nyakat, nyakát; házak, házák
    return plain[-1] == "k" and any(
        stem.endswith(x) and len(stem) - len(x) >= 2 and
        any(stem[:len(stem) - len(x)] + inf in words for inf in ("ni", "ani"))
        for x in _VERB_FORM_INFIXES)


MIN_PREFIXED = 2  # attested prefixed forms that give a lemma the prefix flag
MIN_SHORT_PREFIXED = 6  # the same for a noun of three letters or fewer
MIN_FOUND_VERB_SUPPORT = 2  # attested forms for a verb that is no headword
MIN_VERB_NOUN_SUPPORT = 6  # attested noun forms for a verb that is a noun too
MIN_SHORT_SUPPORT = 12  # attested forms for the regular families of a short word

# Endings that make a noun or adjective of a sure paradigm, and the flags
# (by name, with H for the harmony) that such a word takes even when the web
# text shows few of its forms: konverzió, pontosság, interaktív, lineáris.
_SURE_PARADIGMS = [
    (("ció", "zió", "szió"), ("case-B", "acc-t", "plural-o", "poss-aj", "adj-s-VB")),
    (("ás", "és", "itás"), ("case-H", "acc-t", "plural-L", "poss-A", "adj-i-H2")),
    (("ság", "ség"), ("case-H", "acc-L", "plural-L", "poss-A", "adj-i-H2")),
    (("izmus",), ("case-B", "acc-t", "plural-o", "poss-a")),
    (("ív", "ális", "áris", "ikus", "ózus"), ("case-B", "acc-a", "plural-a", "adv-an")),
    (("ú", "ű"), ("case-H", "acc-t", "plural2-H2")),
]


SURE_NOUN_ENDINGS = ("ció", "zió", "ás", "és", "itás", "ság", "ség", "izmus")


def default_noun_flags(registry, word, flags_now):
    """Adds the flags of a sure paradigm (see _SURE_PARADIGMS)."""
    if len(word) < 5 or word != word.lower():
        return flags_now
    for endings, names in _SURE_PARADIGMS:
        if word.endswith(endings):
            # The ending decides where it has a vowel of its own (kérdés,
            # szépség: front even though é-only stems may go either way).
            h = hungarian.FRONT_HARMONY if word.endswith(("és", "ség")) else \
                hungarian.BACK_HARMONY if word.endswith(("ás", "ság")) else \
                hungarian.stem_harmonies(word)[0]
            back = h == hungarian.BACK_HARMONY
            out = flags_now
            for n in names:
                n = n.replace("H2", "B" if back else "F").replace("-H", "-" + h)
                n = n.replace("-L", "-" + ("o" if back else "e"))
                n = n.replace("-A", "-" + ("a" if back else "e"))
                x = registry.flag_of[n]
                if x not in out:
                    out += x
            return out
    return flags_now


def _harmony_of_flags(registry, f):
    for x in f:
        var = registry.variant_of.get(x)
        if var is not None and var.harmony:
            return var.harmony
    return hungarian.BACK_HARMONY


def derived_lemmas(registry, verb_entries, evidence, known_verbs=frozenset()):
    """Nouns and adjectives made from verbs, with the regular paradigm of
    their kind, for those attested: -ás/-és (olvasás), -ó/-ő (olvasó),
    -ható/-hető (olvasható), -atlan/-etlen (olvasatlan) and the past
    participle (olvasott). The verbs of `known_verbs` get all of them,
    attested or not. Returns ({word: flags},
    {word: the verb it is made from})."""
    fl = registry.flag_of
    out = {}
    source = {}

    def attested(verb, word):
        return verb in known_verbs or word in evidence

    for verb, vf in sorted(verb_entries.items()):
        def put(word, f, verb=verb):
            # The case endings follow the derived word's own last vowels
            # (viselő: viselőhöz, befejeződés: befejeződéshez), whatever
            # harmony the verb's endings take.
            own = fl["case-" + hungarian.stem_harmonies(word)[-1]]
            out[word] = "".join(own if registry.variant_of.get(x) is not None and
                                registry.variant_of[x].family == "case" else x
                                for x in f)
            source.setdefault(word, verb)

        h = _harmony_of_flags(registry, vf)
        back = h == hungarian.BACK_HARMONY
        stem = verb[:-2] if verb.endswith("ik") else verb
        case = fl["case-" + h]
        nominal = stem + ("ás" if back else "és")
        # The -ás/-és noun is made from nearly every verb: it is given to
        # every verb with a conjugation of two or more families.
        if attested(verb, nominal) or len(vf) >= 2:
            put(nominal, case + fl["acc-t"] + fl["plural-" + ("o" if back else "e")] + \
                fl["poss-" + ("a" if back else "e")] + fl["adj-i-" + ("B" if back else "F")])
        privative = stem + ("atlan" if back else "etlen")
        if attested(verb, privative):
            v = "o" if back else "e"
            put(privative, case + fl["acc-" + v] + fl["plural-" + v] +
                fl["adv-" + ("ul" if back else "ül")])
        link = {"B": "o", "F": "e", "R": "ö"}[h]
        vowel_flags = case + fl["acc-t"] + fl["plural-" + link] + \
            fl["plural2-" + ("B" if back else "F")] + fl["poss-%sj" % ("a" if back else "e")]
        for word in (stem + ("ó" if back else "ő"),
                     stem + ("ható" if back else "hető")):
            if attested(verb, word):
                put(word, vowel_flags)
        for x in vf:
            var = registry.variant_of.get(x)
            if var is not None and var.family == "past":
                third = "ott" if var.name.endswith(("-ott", "-ott3")) else "t"
                if third == "ott":
                    third = {"B": "ott", "F": "ett", "R": "ött"}[h]
                word = stem + third
                if attested(verb, word):
                    # The past participle makes its noun of state in
                    # -ság/-ség (bénultság, elhagyatottság).
                    put(word, case + fl["acc-" + ("a" if back else "e")] +
                        fl["plural-" + ("a" if back else "e")] +
                        fl["ness-" + ("B" if back else "F")])
    return out, source


# The endings that make an adjective of a noun after a number (egybetűs,
# kétoperandusú, egyfelhasználói), alone or inflected.
_NUMERAL_ADJECTIVE = re.compile(
    "(s|s[aeoö]k|s[aeoö]t|s[ae]n|s[ae]bb|ú|ű|úak|űek|úakat|űeket|út|űt|i|iak|iek|it)$")


def prefix_support(an, evidence):
    """({root: attested forms with a verbal prefix}, {root: attested forms
    with the superlative leg-}, {root: attested adjectives made of a number
    and the root})."""
    prefixed = collections.Counter()
    superlative = collections.Counter()
    numeral = collections.Counter()
    for w in sorted(evidence):
        for p in paradigms.NUMERAL_PREFIXES:
            rest = w[len(p):]
            if w.startswith(p) and len(rest) >= 3 and _NUMERAL_ADJECTIVE.search(rest):
                for root in an.roots(rest):
                    numeral[root] += 1
        for p in paradigms.VERB_PREFIXES:
            if w.startswith(p) and len(w) - len(p) >= 3:
                for root in an.roots(w[len(p):]):
                    prefixed[root] += 1
        if w.startswith("leg") and len(w) > 5:
            for root in an.roots(w[3:]):
                if root.endswith("bb"):
                    superlative[root] += 1
    return prefixed, superlative, numeral


def build_entries(attested, headwords, corpus_words, log=print, trusted_words=None):
    """Returns ({word: flags}, registry). Words of `trusted_words` (all of
    the corpus when None) are kept even where they look like slips."""
    registry = flags.Registry()
    rules = registry.rules
    headwords = dict(headwords)
    everyday_nouns, everyday_adjectives, everyday_verbs = everyday_lemmas()
    everyday_set = everyday_nouns | everyday_adjectives | everyday_verbs | set(everyday_words())

    def everyday_kind(w):
        """True for a listed adjective, False for a listed noun (óvodás,
        lábas: óvodások, lábast), None for others: their ending decides."""
        if w in everyday_adjectives:
            return True
        return False if w in everyday_nouns else None
    for w in sorted(everyday_nouns | everyday_adjectives):
        headwords.setdefault(w, False)
    for w in sorted(everyday_verbs):
        headwords[w] = True
    wellformed = [w for w in attested if clean.is_wellformed(w)]
    corpus = {w for w in corpus_words if clean.is_wellformed(w)}
    trusted = corpus if trusted_words is None else \
        {w for w in trusted_words if clean.is_wellformed(w)}
    protected = frozenset(w for w in headwords if clean.is_wellformed(w)) | \
        frozenset(trusted) | irregular.IRREGULAR_FORMS | frozenset(everyday_words())

    # Evidence: lower-case forms of attested words (all-capitals headings
    # left out) and of the development text, without unaccented copies.
    evidence = {w.lower() for w in wellformed if not (w.isupper() and len(w) > 1)}
    evidence |= {w.lower() for w in corpus}
    # A regular form of a known lemma is no copy of its accented twin
    # (bort and bőrt, mondanak and mondának, lepett and lépett).
    known_an = analyser.Analyser(rules, regular.known_lemma_forms(registry, {
        w: bool(v) for w, v in headwords.items()
        if w == w.lower() and "-" not in w and clean.is_wellformed(w)}), FORBIDDEN_FLAG)
    poor_evidence = accent_poor(evidence, {w.lower() for w in protected}, endings_differ=True)
    # The forms of the alternating stems are still counted without them
    # (kepei of a headword kepe would make kep- a stem of kép: kepet), but
    # for the regular forms of the stems that drop a headword's last vowel
    # (termeket of terem next to terméket).
    dropped_an = analyser.Analyser(rules, regular.known_dropped_stems(registry, {
        w for w in headwords if w == w.lower() and "-" not in w and
        clean.is_wellformed(w)}), FORBIDDEN_FLAG)
    strict_evidence = evidence - {w for w in poor_evidence if not dropped_an.derives(w)}
    evidence -= {w for w in poor_evidence if not known_an.derives(w)}
    cased_evidence = {w for w in set(wellformed) | corpus if w != w.lower()}

    # A headword is taken for a verb when a gloss says "to ..." and the
    # word ends in -ik or its infinitive is attested (a gloss such as "to
    # the end" does not make a verb of vég).
    verbs = {w for w, is_verb in headwords.items()
             if is_verb and clean.is_wellformed(w) and w == w.lower() and "-" not in w
             and (w.endswith("ik") or any(w + s in evidence for s in ("ni", "ani", "eni")))}
    # A verb headword whose infinitive the web text lacks is still a verb
    # when its ending makes one (pirít, robog is left to its forms).
    shape_verbs = {w for w, is_verb in headwords.items()
                   if is_verb and clean.is_wellformed(w) and w == w.lower() and "-" not in w
                   and w not in verbs and regular.verb_shaped(w, glossed=True)}
    verbs |= shape_verbs
    verbs |= everyday_verbs
    # A headword in -ik whose stem is a verb of front harmony is that verb's
    # definite third person plural (kérik of kér), not an -ik verb: back
    # stems make that form in -ják.
    verbs -= {v for v in verbs if v.endswith("ik") and v[:-2] in verbs and
              v not in everyday_verbs and
              hungarian.verb_harmonies(v[:-2]) != (hungarian.BACK_HARMONY,)}
    head_verbs = set(verbs)
    verbs |= set(technical.VERBS)
    # Verbs of possibility (-hat/-het) and causatives (-tat/-tet) conjugate
    # like other verbs.
    for v in sorted(verbs):
        stem = v[:-2] if v.endswith("ik") else v
        for suffix in ("hat", "het", "tat", "tet"):
            if stem + suffix in evidence:
                verbs.add(stem + suffix)
    # Verbs that the headwords lack: those made with -ódik/-ődik from a known
    # verb (betöltődik), and those found through their infinitive or past.
    found_verbs = set()
    for v in sorted(verbs):
        if not v.endswith("ik"):
            harmony = hungarian.verb_harmonies(v)[0]
            found_verbs.add(v + ("ódik" if harmony == hungarian.BACK_HARMONY else "ődik"))
    for w in evidence:
        for inf in ("ni", "ani", "eni", "ott", "ett", "ött"):
            if w.endswith(inf) and len(w) > len(inf) + 2:
                stem = w[:-len(inf)]
                if hungarian.ends_in_vowel(stem) or stem in verbs:
                    continue
                # The -ik form of a stem that the web text shows bare is
                # its definite plural (temetik next to temet).
                ik = stem + "ik" in evidence and not (
                    stem in evidence and stem not in headwords and
                    hungarian.verb_harmonies(stem) != (hungarian.BACK_HARMONY,))
                found_verbs.add(stem + "ik" if ik else stem)
    # Web words whose ending makes a verb (nótázik, paníroz, kerekezik).
    found_verbs |= {w for w in evidence if regular.verb_shaped(w) and w not in headwords}
    # A web word whose noun of action the web text shows too (élénkül:
    # élénkülés, araszol: araszolás) is a verb.
    nominalised_verbs = {w for w in evidence if regular.shows_action_noun(w, evidence) and
                         w not in headwords}
    found_verbs |= nominalised_verbs
    found_verbs -= verbs
    # A web word in -ik whose stem is a verb that may take front endings is
    # that verb's definite third person plural (beszélik, nézik), and one
    # whose stem in -i is a noun is that noun's plural (bulik, mozik): no
    # -ik verb, unless a headword verb is it with a prefix (megjelenik).
    known_stems = verbs | found_verbs
    found_verbs = {v for v in found_verbs if not v.endswith("ik") or any(
        pre + v in verbs for pre in paradigms.VERB_PREFIXES) or
        _drops_vowel(v[:-2], known_stems) or not (
        v[:-2] in known_stems and
        hungarian.verb_harmonies(v[:-2]) != (hungarian.BACK_HARMONY,) or
        v[:-1] in evidence and not headwords.get(v[:-1]))}
    # A found verb of three letters or fewer (bev, kiv, ten, vin: pieces of
    # bevesz, kivett, tenni, vinni) is a verb only when a headword verb is
    # it with a verbal prefix (fér: elfér, old: megold).
    found_verbs = {v for v in found_verbs if len(v) > 3 or
                   v in irregular.INFINITIVE_STEMS or any(
                       pre + v in verbs for pre in paradigms.VERB_PREFIXES)}
    # A verb made with -z from a noun (fotóz, kajakoz) is intransitive in
    # -zik as well (fotózik, kajakozik), also where the web text lacks it.
    found_verbs |= {v + "ik" for v in found_verbs if regular.noun_verb_in_z(
        v, evidence, lambda b: headwords.get(b) is False or b in everyday_nouns or
        b + "t" in evidence and b + "k" in evidence)}
    # A found verb that another verb spells with more accents (állit next to
    # állít) is that verb typed without them.
    found_verbs -= accent_poor(verbs | found_verbs, frozenset(verbs), strict=True)
    # So is one that is one usual slip from a known verb (müvel next to
    # művel, probál next to próbál).
    found_verbs = {v for v in found_verbs if clean.near_spellings(v).isdisjoint(verbs)}
    # A headword that is no verb is a noun (végett and helyett are no
    # verb forms of vég and hely).
    found_verbs -= set(headwords)
    noun_heads = {w for w in headwords if w not in verbs and clean.is_wellformed(w)}
    cleaned = clean.clean_attested(attested, protected)

    counts = assign.support_counts(rules, evidence, verbs | found_verbs)
    assigner = Assigner(registry, counts)
    entries = {}
    for v in sorted(verbs | found_verbs):
        # Headword verbs and verbs by their ending take the regular variant
        # of every family their attested forms leave open.
        need = 0 if v in verbs or regular.verb_shaped(v) or v in nominalised_verbs or \
            v.endswith("zik") and v[:-2] in found_verbs else MIN_FOUND_VERB_SUPPORT
        if v in technical.VERBS:
            need = 0  # known verbs: the regular variants of their stem
        if v.endswith(("ódik", "ődik")) and v[:-4] in verbs:
            need = 0  # made from nearly every verb, with the regular paradigm
        f = assigner.verb_flags(v, need)
        if f:
            f = regular.regular_linking(registry, v, f, evidence)
            entries[v] = f
    # Every known verb makes its privative adjective in -atlan/-etlen
    # (fertőtlenítetlen, olvasatlan); a verb found in the web text only
    # may be a misreading (lehett), whose forms should stay few.
    for v in entries:
        if v not in verbs and not regular.verb_shaped(v):
            continue
        h = _harmony_of_flags(registry, entries[v])
        entries[v] += registry.flag_of["priv-" + ("B" if h == hungarian.BACK_HARMONY else "F")]
    verb_entries = dict(entries)
    log("verbs with flags: %d (%d found through the infinitive)" % (
        len(entries), len(set(entries) & found_verbs)))

    # Nouns and adjectives: the attested words that are not verb forms.
    verb_an = analyser.Analyser(rules, verb_entries, FORBIDDEN_FLAG)
    # Words that look typed without an accent (kapcsolo, irás) are no
    # lemmas, whatever forms of them the web text has.
    unaccented = accent_poor(set(cleaned) | evidence, frozenset(), strict=True)
    nouns = {w for w in (set(cleaned) | noun_heads) - set(verb_entries)
             if w in noun_heads or (w not in unaccented and
                                    not verb_an.derives(w.lower()))}
    # Verbs that are nouns as well (nyom, jel) are tried as nouns too.
    nouns |= {v for v in verb_entries if v in head_verbs}
    # The stem of an -ik verb (tartoz, dolgoz) is no noun: its attested
    # forms are the verb's (tartozó, tartozás) or colloquial ones (tartozok).
    nouns -= {w for w in nouns if w + "ik" in verb_entries and w not in noun_heads}
    # Each alternating stem with the lemmas it may belong to, headwords
    # first (árk- is árok's, not that of the plural árak).
    alternate_lemmas = collections.defaultdict(list)
    for w in sorted(nouns, key=lambda w: (w not in noun_heads, w)):
        if w == w.lower():
            for stem in assign.alternate_stems(w):
                if len(stem) == len(w) and stem[-1] == w[-1] and not irregular.shortens(w):
                    continue  # no shortening stem: kép keeps képet (kepet is a slip)
                alternate_lemmas[stem].append(w)
    for w, stem in sorted(irregular.ALTERNATING_STEMS.items()):
        if w in nouns:
            alternate_lemmas[stem].insert(0, w)
    alternates = {stem: ws[0] for stem, ws in alternate_lemmas.items()}
    counts = assign.support_counts(rules, evidence,
                                   {w for w in nouns if w == w.lower()} | set(alternates))
    # The alternating stems are weighed on the evidence without the
    # accent-poor forms (see strict_evidence).
    alternate_counts = collections.Counter(
        {k: n for k, n in counts.items() if k[0] not in alternates})
    alternate_counts.update(assign.support_counts(rules, strict_evidence, set(alternates)))
    counts.update(assign.support_counts(rules, cased_evidence,
                                        {w for w in nouns if w != w.lower()}))
    assigner = Assigner(registry, counts)

    # A candidate that is one usual slip from a headword or from a far
    # better attested lemma is that slip (kifelyezés, lyel, jell).
    attested_total = collections.Counter()
    for (stem, _), n in counts.items():
        attested_total[stem] += n
    slip_lemmas = set()
    for w in sorted(nouns):
        if w in noun_heads or w in everyday_nouns or w != w.lower():
            continue
        for near in clean.near_spellings(w):
            if near in headwords or attested_total[near] > 2 * attested_total[w] + 2:
                slip_lemmas.add(w)
                break
    nouns -= slip_lemmas
    log("lemma candidates taken for slips: %d" % len(slip_lemmas))

    n_nouns = 0
    support = {}
    foreign_words = {w.lower() for w in foreign_vocabulary.all_words() + technical.FOREIGN}
    # Headwords given a paradigm by their shape alone. Those of four
    # letters or more are mostly plain nouns that the web text happens not
    # to inflect (porcelán, balkon, kanál) and stand in compounds like any
    # other noun (porcelángyár, balkonláda); the shorter ones, and those
    # ending like an adverb (többnyire, kibe), stand in none, where they
    # would make chance compounds of misspellings.
    shape_only = set()
    for w in sorted(nouns):
        # A lemma of three letters or fewer that no list knows is mostly a
        # piece of a longer word (szá, jav, mij): its forms are left to the
        # slip filters. Abbreviations without vowels (kb, kg) keep theirs.
        if len(w) <= 3 and w == w.lower() and w not in headwords and w not in protected and \
                w not in irregular.SHORT_LEMMAS and any(ch in hungarian.VOWELS for ch in w):
            continue
        # A web word that is a verb cut before its last letter (kapcsola,
        # épüle, olda of kapcsolat, épület, oldal; számí of számít) is no
        # lemma: the forms that would support it are those of the whole
        # word (kapcsolás, épülés, számít), and a dropped last letter would
        # pass through it.
        if w not in headwords and w not in protected and _cut_verb(w, verb_entries):
            continue
        # A verb's own forms look like possessives (kifejezem, kifejezed):
        # they do not count twice towards a noun of the same spelling.
        f = assigner.noun_flags(w, both_possessives=w not in verb_entries)
        f += _inferred_accusative(registry, f, w)
        f = _plain_accusative_checked(registry, f, w)
        s = sum(counts.get((w, x), 0) for x in f)
        if w in verb_entries:
            # The verb's own forms (szabok, szabom) and the regular forms
            # of other known words (mondat, szabad) are no noun forms.
            verb_forms = rules.expand(w, verb_entries[w])
            s = sum(1 for x in f for form in rules.suffix_forms(w, x)
                    if form in evidence and form not in verb_forms and
                    not known_an.roots(form) - {w})
            # A verb taken by its gloss and ending alone (szignál) keeps
            # the noun forms that the web text shows.
            # An everyday noun (vár, nyom) is one whatever the web shows.
            if s < (2 if w in shape_verbs else MIN_VERB_NOUN_SUPPORT) and \
                    w not in everyday_nouns:
                continue
            f = verb_entries[w] + f
        else:
            f = default_noun_flags(registry, w, f)
        if not f and w in noun_heads and w == w.lower() and len(w) >= 3 and \
                "-" not in w and (w in everyday_nouns or w in everyday_adjectives or
                                  not clean.looks_foreign(w) and w not in foreign_words):
            # A headword that the web text shows in its base form only
            # takes the regular paradigm of its shape. So does a word of
            # the hand-written vocabulary that holds a letter pair of foreign
            # spelling, mostly where two parts meet (kulcsosház, okosotthon,
            # cickány).
            f = regular.nominal_flags(registry, w, everyday_kind(w))
            if w not in everyday_nouns and (len(w) < 4 or compounds.adverb_shaped(w)):
                shape_only.add(w)
        if not f:
            continue
        entries[w] = f
        support[w] = s
        if w.endswith(SURE_NOUN_ENDINGS):
            support[w] = max(s, 4)  # a sure noun stands in compounds
        n_nouns += 1
    log("nouns with flags: %d" % n_nouns)

    derived, derived_from = derived_lemmas(registry, verb_entries, evidence,
                                           frozenset(technical.VERBS))
    for w, f in sorted(derived.items()):
        # The derived paradigm decides the harmony: the noun forms that
        # the web text seemed to show in the other (nézésra) go.
        old = entries.get(w, "")
        for h in regular.case_harmonies(registry, f):
            old = regular.keep_harmony(registry, old, h)
        entries[w] = old + "".join(x for x in f if x not in old)
        support[w] = max(support.get(w, 0), 4)
    shape_only -= set(derived)
    log("derived lemmas: %d" % len(derived))

    # A word that another lemma derives is an inflected form (házak, foga),
    # not a lemma: its own flags would derive forms that do not exist.
    # The checker stops at the first derivation it finds, so such a word
    # would also hide the real lemma from compounds (azonosítók+at hides
    # azonosító+kat).
    n_removed = 0
    noun_an = analyser.Analyser(rules, entries, FORBIDDEN_FLAG)
    for w in sorted(support):
        if w not in noun_heads and w not in verb_entries and w not in derived and \
                noun_an.roots(w) - {w}:
            del entries[w]
            del support[w]
            n_removed += 1
    log("inflected forms without flags: %d" % n_removed)

    # Bound stems of stem alternations, forbidden as words of their own.
    alternate_assigner = Assigner(registry, alternate_counts)
    stem_an = analyser.Analyser(rules, entries, FORBIDDEN_FLAG)
    own_word_stems = set()  # bound stems that are lemmas of their own (var, tar)
    attested_lower = {w.lower() for w in wellformed}
    bound = set()
    for stem in sorted(alternates):
        lemma = next((w for w in alternate_lemmas[stem] if w in entries), None)
        if lemma is None:
            continue
        alternates[stem] = lemma
        # The stem as a web word (tüz, viz) is the lemma misspelt. A stem
        # that is a word of its own (vad next to vád), one of a web word
        # or function word and one that drops the vowel of what may be an
        # ending (agresszíven: agresszívn- would take agresszívnek for a
        # plural) need three forms in each family.
        f = ""
        if stem not in entries and stem not in protected and \
                (lemma in noun_heads or lemma in everyday_nouns or
                 lemma in head_verbs and "case" in _families(registry, entries[lemma])) and \
                lemma not in assign.NON_COMPOUNDING_WORDS and \
                not (len(stem) < len(lemma) and lemma[-1] in "ntd"):
            f = regular.bound_stem_flags(registry, alternate_counts, stem, lemma,
                                         attested_lower)
            if f:
                entries[lemma] = regular.without_alternating_families(
                    registry, alternate_counts, lemma, entries[lemma], stem)
        if not f:
            f = alternate_assigner.alternate_flags(stem, hungarian.stem_harmonies(lemma))
            if f:
                f += bound_accusative(registry, stem, f, attested_lower)
        if not f:
            continue
        bound.add(stem)
        if stem in entries:
            own_word_stems.add(stem)
            entries[stem] += "".join(x for x in f if x not in entries[stem])
        elif stem in protected or stem_an.derives(stem):
            # A stem that is a form of another lemma (szemet of szemét is
            # szem + et) stays a word.
            entries[stem] = f
        else:
            entries[stem] = FORBIDDEN_FLAG + f
    log("bound stems: %d" % len(bound))

    # Verbal prefixes, the superlative and the compound flag.
    an = analyser.Analyser(rules, entries, FORBIDDEN_FLAG)
    prefixed, superlative, numeral = prefix_support(an, evidence)
    inflections = compounds.Inflections(registry, entries, FORBIDDEN_FLAG)
    def nominal(x):
        # Bound stems count: jólelkű is made of lelk-. A word cut at a line
        # end does not: lépés is no -s adjective of lépé.
        f = entries.get(x)
        return f is not None and compounds.nominal(_families(registry, f)) and \
            not compounds.cut_off(x, headwords.__contains__)
    def plain_noun(x):
        return x in noun_heads and not compounds.made_by_ending(x, nominal)
    def alternating_stem(x):
        return x in bound and x != alternates[x]
    # Lemmas with an alternating stem of their own (sarok: sarkot) are
    # nouns, whatever the plural of another word they are spelt like.
    stem_lemmas = {alternates[x] for x in bound}
    for w in sorted(entries):
        f = entries[w]
        extra = ""
        # Every known verb takes the verbal prefixes (megpárol,
        # felszeletel, végigrobog); verbs found in the web text only (which
        # may be misspelt: tarol) and other lemmas need attested prefixed
        # forms.
        # A verb that has a prefix already (felél) takes no second one.
        # A short noun needs more prefixed web forms: a prefix with a short
        # stem is mostly a longer word misspelt (kiseb for kisebb, kijel)
        # or cut (leben).
        if prefixed[w] >= (MIN_PREFIXED if len(w) >= 4 or w in verb_entries or
                           w in derived_from else MIN_SHORT_PREFIXED) or \
                w in technical.VERBS or \
                (w in verb_entries and (w in verbs or regular.verb_shaped(w)) and
                 not _has_prefix_of_verb(w, verb_entries)):
            extra += flags.VERB_PREFIX_FLAG
        # A comparative listed as a lemma of its own (szebb, hosszabb)
        # makes its superlative whether or not the web text shows it.
        if superlative[w] >= 1 or (w.endswith("bb") and len(w) >= 4 and w == w.lower() and
                                   not w.startswith("leg") and "case" in _families(registry, f)):
            extra += flags.SUPERLATIVE_FLAG
        if numeral[w] >= 1 and w not in verb_entries:
            extra += flags.NUMERAL_FLAG
        # A short web word in -ás/-és whose verb is unknown (atás, a
        # fragment of hatás and mutatás) stands in no compound, where it would let a
        # doubled syllable pass (szolgáltatatás).
        orphan = w.endswith(("ás", "és")) and len(w) <= 5 and w not in noun_heads and \
            not _has_verb(w[:-2], verb_entries)
        # The past participle of a prefixed verb (bekapcsolt, megállt) is
        # an adjective or the verb's past: run together with a noun it is
        # a joined slip (kocsimegállt).
        participle = w not in everyday_nouns and compounds.prefixed_past(
            w, paradigms.VERB_PREFIXES,
            lambda x: x in verb_entries or x + "ik" in verb_entries)
        inflected = compounds.inflection_place(w, inflections.roots(w), support.get(w, 0),
                                               noun_heads.__contains__,
                                               w not in stem_lemmas and
                                               compounds.alternating_plural(w, alternating_stem))
        # A headword that is also another word's alternating stem (kert)
        # is a word of its own.
        if (w in compounds.LEXICAL_FIRST_PARTS and not f.startswith(FORBIDDEN_FLAG)) or \
                (w not in bound or w in noun_heads) and w not in shape_only and not orphan and \
                not participle and \
                (w not in verb_entries or w in noun_heads or w in everyday_nouns or
                 support.get(w, 0) >= MIN_VERB_NOUN_FORMS) and inflected != "" and \
                assign.can_compound(w, f, w in noun_heads or w in everyday_nouns or
                                    (len(w) <= 3 and w in headwords),
                                    support.get(w, 0), nominal):
            adjective = compounds.is_adjective(_families(registry, f), w, everyday_adjectives)
            # A word shaped like an adjective starts compounds only when the
            # everyday vocabulary knows it as a noun (leves, kesztyű), or
            # when it is a noun headword in -i (gumi, férfi). A stem with a
            # shortened vowel only ends compounds unless the text uses it as
            # a word of its own (siker next to sikér; not fel of fél).
            # A word cut at a line end (napo, kérdé) only ends compounds:
            # its forms are often those of the whole word (napot).
            last_only = inflected is not None or (
                compounds.cut_off(w, headwords.__contains__) and
                not _has_own_case_forms(w, evidence)) or (
                (compounds.adjective_shaped(w) or compounds.long_s_adjective(w, plain_noun))
                and w not in everyday_nouns and
                not compounds.noun_in_i(w, w in noun_heads, evidence.__contains__)) or \
                (compounds.shortened_stem(w, alternates.get(w) if w in bound else None) and
                 (w not in corpus or w in paradigms.VERB_PREFIXES))
            extra += compounds.place(w, adjective, last_only)
        entries[w] = f + extra
    # A noun made from a verb takes the verb's prefixes (letöltés,
    # felcímkézett, kitömörítő).
    for w, verb in sorted(derived_from.items()):
        if flags.VERB_PREFIX_FLAG in entries.get(verb, "") and w in entries:
            _add_flags(entries, w, flags.VERB_PREFIX_FLAG)
    # A noun made of two compounding words (időformátum) compounds as well,
    # as one part (see lexicalise_compounds).
    for w in sorted(entries):
        f = entries[w]
        if flags.COMPOUND_FLAG not in f and flags.COMPOUND_LAST_FLAG not in f and \
                w not in bound and w not in verb_entries and w == w.lower() and \
                w not in assign.NON_COMPOUNDING_WORDS and \
                not compounds.made_by_ending(w, nominal) and \
                _splits_into_compounding(entries, w):
            entries[w] = f + compounds.place(w, False, compounds.adjective_shaped(w))
    # The alternating stem of a compounding noun ends compounds (fájlnevet,
    # könyvtárvermet) but starts none; one spelt like the past stem of a
    # verb (mondt of mondat: mond-t) would let a noun run together with a
    # verb pass (férfimondta).
    for stem in sorted(bound):
        if not {flags.COMPOUND_FLAG, flags.COMPOUND_LAST_FLAG}.isdisjoint(
                entries.get(alternates[stem], "")) and \
                not compounds.past_stem(stem, verb_entries.__contains__):
            entries[stem] += flags.COMPOUND_LAST_FLAG

    technical_entries(registry, entries)
    # -mentes (free of) ends compounds of any noun (cukormentes,
    # tapadásmentesebb); ment is no noun that would give them.
    if "mentes" in entries:
        _add_flags(entries, "mentes", flags.COMPOUND_LAST_FLAG)
    # Nouns whose stem does not alternate take the regular variant of every
    # family that their attested forms left open: web text shows few forms
    # of most nouns, and their other forms follow from the shape.
    # Only the lemmas whose alternating stem the web text shows (bokrok,
    # vizet) keep to their attested forms.
    # A stem that is a lemma of its own (var next to vár) leaves the doubt:
    # such a lemma is filled as well.
    alternating = {alternates[s] for s in bound - own_word_stems}
    # A compound listed as one word takes the harmony of its last part
    # (városnézésre, határértékeinek), shortest words first so that the
    # last parts are settled before the compounds that end in them.
    n_harmony = 0
    for w in sorted(entries, key=lambda w: (len(w), w)):
        if w in verb_entries or entries[w].startswith(FORBIDDEN_FLAG):
            continue
        f = regular.with_last_part_harmony(registry, entries, w, FORBIDDEN_FLAG)
        if f != entries[w]:
            entries[w] = f
            n_harmony += 1
    log("compounds given the harmony of their last part: %d" % n_harmony)
    n_filled = 0
    for w in sorted(set(support) | (noun_heads & set(entries))):
        # Short everyday nouns (sör, bor, tó) and short listed words that
        # the web text shows in many forms (új: újat) take the regular
        # families too, and so do everyday nouns that are verbs as well
        # (vár: várban, várat); a compound takes its last part's
        # alternation (fájlnév: -nevet), but a word that merely ends in the
        # letters of one (zsír, not sír) is no compound.
        if (w in verb_entries and w not in everyday_nouns) or w != w.lower() or \
                len(w) < (2 if w in everyday_nouns or w in protected and
                          support.get(w, 0) >= MIN_SHORT_SUPPORT else 4) or \
                w in alternating or \
                any(w[i:] in alternating and w[:i] in entries for i in range(2, len(w) - 1)):
            continue
        if entries.get(w, "").startswith(FORBIDDEN_FLAG) or (
                clean.looks_foreign(w) or w in foreign_words) and w not in everyday_set:
            continue
        if not (_families(registry, entries.get(w, "")) & set(flags.NOUN_FAMILIES) or
                w in noun_heads or w in everyday_nouns):
            continue
        kind = everyday_kind(w)
        if kind is False:
            h = registry.harmony_of(entries.get(w, ""), "case")
            extra = _fill_families(registry, entries, w, regular.noun_flags(registry, w, h))
        else:
            extra = _fill_regular_families(registry, entries, w, kind)
        if extra:
            n_filled += 1
    log("nouns given regular families: %d" % n_filled)
    fronted = front_compound_heads(
        registry, entries, everyday_nouns | everyday_adjectives,
        {t for t in noun_heads | everyday_nouns if t not in verb_entries or t in everyday_nouns})
    log("listed words made front by their last part or ending: %d (%s)" % (
        len(fronted), " ".join(fronted)))
    superlatives = superlative_stems(registry, entries, evidence)
    entries.update(superlatives)
    log("superlative stems: %d" % len(superlatives))

    # Before the build asks which words the entries derive: ne is a word of
    # its own, not n + e.
    log("single letters without a paradigm: %d" % letters_without_paradigm(entries))
    log("bound stems of listed compounds: %d" % len(irregular.add_compound_stems(
        entries, {s: alternates[s] for s in bound}, evidence, FORBIDDEN_FLAG)))
    log("irregular paradigms: %d words" % len(
        irregular.add_irregular_paradigms(registry, entries, evidence, FORBIDDEN_FLAG)))
    # Participles are adjectives as well and take the comparative
    # (megbízhatóbb, fejlettebb, zavartabbá); those in -ó/-ő, mostly
    # nouns, whose -bban/-bben would let a doubled b of the inessive pass
    # (sütőbben), only when the web text shows it (tűrőbb). Given after
    # the compound flags, which take a comparative for an adjective that
    # starts no compound (kiképzőtábor).
    log("participles given the comparative: %d" % regular.add_participle_comparatives(
        registry, entries, [w for w in derived_from if w.endswith(
            ("ható", "hető", "t")) or w.endswith(("ó", "ő")) and w + "bb" in evidence]))
    # Attested forms and headwords that no entry derives.
    an = analyser.Analyser(rules, entries, FORBIDDEN_FLAG)
    rest = [w for w in cleaned if w not in entries and not an.derives(w)]
    rest += [w for w in sorted(protected & set(headwords)) if w not in entries]
    rest += [w for w in sorted(irregular.IRREGULAR_FORMS) if not an.derives(w)]
    rest += [w for w in everyday_words() if not an.derives(w)]
    # Lower-case web words that look foreign (proxy, szexualitás, firmware)
    # are words of technical text: they stand alone, with no endings, and the
    # slip filters below apply to them.
    rest += [w for w in sorted(set(wellformed)) if w == w.lower() and
             clean.looks_foreign(w) and len(w) >= 4 and
             w not in entries and not an.derives(w)]
    rest = sorted(set(rest))
    rest_set = set(rest)
    derived_forms = {w for w in cleaned if w not in rest_set} | set(entries)
    # The hand-written function words and irregular forms are known to be
    # right, so a web form one slip away from them is that slip (mindíg,
    # melett), though they are listed words that no lemma derives.
    derived_forms |= set(everyday_words()) | _POSTPOSITIONS | irregular.IRREGULAR_FORMS
    # Unaccented copies of listed or derived words (iranyithato next to the
    # derived irányítható).
    poor = accent_poor(rest_set | derived_forms, protected) & rest_set
    # A web form that no lemma derives and that is one usual slip away from
    # a form that a lemma does derive is taken for that slip (állak next to
    # állnak, levéleket next to leveleket).
    # So is one that no text of ours has and that is one slip away from a
    # word that stands on its own in the dictionary and that the development
    # text does use (hejett next to helyett, mindíg next to mindig, ettöl
    # next to ettől): the web list has no counts to tell the two apart.
    slips = {w for w in rest if w not in protected and w not in poor and
             not clean.near_spellings(w).isdisjoint(derived_forms)}
    rivals = rest_set & (set(protected) | corpus)
    slips |= {w for w in rest if w not in protected and w not in poor and
              w == w.lower() and w not in corpus and
              not clean.near_spellings(w).isdisjoint(rivals)}
    slips |= capitalised_slips([w for w in rest if w not in protected],
                               {x.lower() for x in derived_forms} | evidence)
    # The bare stem of an -ik verb (tartoz) is no word.
    ik_stems = {w for w in rest if w + "ik" in verb_entries and w not in protected}
    kept = [w for w in rest if w not in poor and w not in slips and w not in ik_stems and
            not _short_piece(w, protected) and
            not (w not in protected and _cut_verb(w, verb_entries))]
    # Joined words that Hungarian writes apart (személyszerint, vér
    # szerinti, más néven) are no words, however often the web has them.
    joined = {w for w in kept if w not in everyday_set and
              joined_function_word(an, w, w in headwords)}
    kept = [w for w in kept if w not in joined]
    for w in kept:
        entries[w] = ""
    for w in sorted(joined):
        entries.pop(w, None)
    lemmas = flat_lemmas(registry, entries, [w for w in kept if (w not in protected or
                                             w in headwords) and w not in foreign_words],
                         evidence, protected)
    log("flat words: %d lemmas by shape, %d joined words dropped" % (len(lemmas), len(joined)))
    log("flat words: %d (dropped %d unaccented copies, %d slips)" % (
        len(kept), len(poor & set(rest)), len(slips)))
    for w in sorted(entries):
        if w == w.lower() and w not in everyday_set and entries[w] and \
                not entries[w].startswith(FORBIDDEN_FLAG) and \
                joined_function_word(an, w, w in headwords):
            del entries[w]
    slipped = function_word_slips(entries, protected,
                                  analyser.Analyser(rules, entries, FORBIDDEN_FLAG))
    for w in slipped:
        del entries[w]
    for w in everyday.WORDS:
        if w in slipped:
            entries[w] = ""
    log("lemmas dropped as slips of function words: %d (%s)" % (
        len(slipped), " ".join(slipped)))
    log("attested compounds taken as one part: %d" % len(
        lexicalise_compounds(entries, kept)))
    foreign_entries(registry, entries, log)
    capitalised_entries(entries, kept)
    abbreviation_entries(entries, wellformed)
    names.add_names(registry, entries, log,
                    common={w for w in protected if w == w.lower()})
    log("names of other language-checking products left out: %d" % len(
        product_filter.drop_product_names(entries)))
    # Derived words beyond one suffix rule (zavartabb, élénkül, fotózik),
    # after the slip filters: their new forms must not turn real web words
    # into slips (halódó next to a hallódó of hallódik).
    derivation.add_derivations(registry, entries, evidence,
                               analyser.Analyser(rules, entries, FORBIDDEN_FLAG).derives, log)
    entries.update(superlative_stems(registry, entries, evidence))
    log("known misspellings forbidden: %d" % forbid_misspellings(entries, registry.rules))
    # The v-stem of a compounding word ends compounds as the word does
    # (gépjárművet, halastavon), whichever step gave the stem.
    for w, f in entries.items():
        lemma = compounds.v_stem_lemma(w)
        if lemma and flags.COMPOUND_FLAG not in f and flags.COMPOUND_LAST_FLAG not in f and \
                (_compounding(entries, lemma) or
                 _compounding(entries, lemma, flags.COMPOUND_LAST_FLAG)):
            entries[w] = f + flags.COMPOUND_LAST_FLAG
    mark_parts_counting_twice(registry, entries)
    # Every Hungarian word may take the question particle (naprakész-e);
    # the case blocks and the verb blocks hold it already.
    no_particle = {registry.flag_of["case-" + h] for h in paradigms.HARMONIES}
    no_particle.add(flags.HYPHENATED_FLAG)
    for w, f in entries.items():
        if w == w.lower() and len(w) >= 2 and "-" not in w and \
                not f.startswith(FORBIDDEN_FLAG) and no_particle.isdisjoint(f):
            entries[w] = f + flags.QUESTION_FLAG
    return entries, registry


# A verb stands in compounds only as a noun spelt the same (fej, fal,
# zár): a known noun, or one whose noun forms the web text shows often.
# A verb stem with a few chance noun forms (lop, tölt) would let
# misspellings pass (loporral as lop + orral).
MIN_VERB_NOUN_FORMS = 15


def superlative_stems(registry, entries, evidence):
    """The superlatives of the adjectives that take the comparative
    (tökéletesebb: legtökéletesebb, legtökéletesebben; emlékezetes:
    legemlékezetesebb, which the web text need not show): the stem with
    leg- carries the comparative flag and the forbidden flag, since the
    superlative prefix without the comparative makes no word
    (legtökéletes). A stem the web text lists as a word of its own is left
    alone. Returns {stem: flags}."""
    comparative = {registry.flag_of["comp-" + h] for h in (hungarian.BACK_HARMONY,
                                                           hungarian.FRONT_HARMONY)}
    out = {}
    for w in sorted(entries):
        f = entries[w]
        if f.startswith(FORBIDDEN_FLAG) or w != w.lower() or w.startswith("leg"):
            continue
        stem = "leg" + w
        if stem in entries or stem in evidence:
            continue
        for x in f:
            if x in comparative:
                out[stem] = FORBIDDEN_FLAG + x
                break
    return out


def _has_own_case_forms(word, evidence):
    """True when the web text shows `word` with case endings of its own
    (fotóban, fotóval): then it is a word, though a headword adds a letter
    to it (fotós), and no piece of a word cut at a line end (kérdé)."""
    return any(word + e in evidence for e in ("ban", "ben", "val", "vel", "ról", "ről"))


def _drops_vowel(stem, verbs):
    """True when `stem` is a verb of `verbs` without its last vowel (érz- of
    érez, őrz- of őriz): the -ik form serves the forms of that stem."""
    return len(stem) >= 3 and any(stem[:-1] + v + stem[-1] in verbs for v in "eioöa")


def _cut_verb(w, verb_entries):
    """True for a word of five letters or more that is a verb cut before
    its last letter or its derivational ending (kapcsola of kapcsolat or
    kapcsolás, épüle of épület, számí of számít)."""
    return w == w.lower() and len(w) >= 5 and w[-1] in "aáeéí" and \
        (w[:-1] in verb_entries or w + "t" in verb_entries)


def _short_piece(w, protected):
    """True for a lower-case web word of three letters or fewer that no
    list knows and that has a vowel: mostly a piece of a longer word (szá,
    vez, jav) or a slip (mij). Abbreviations without vowels (kb, tsz) and
    interjections (ah, hmm, huh) stay."""
    return len(w) <= 3 and w == w.lower() and w not in protected and \
        any(ch in hungarian.VOWELS for ch in w) and "h" not in w and "-" not in w


def _has_verb(stem, verb_entries):
    """True when `stem`, or `stem` without a verbal prefix, is the stem of a
    verb (letölt-, lak-)."""
    for s in [stem] + [stem[len(p):] for p in paradigms.VERB_PREFIXES if stem.startswith(p)]:
        if s in verb_entries or s + "ik" in verb_entries:
            return True
    return False


def _has_prefix_of_verb(verb, verb_entries):
    """True when `verb` is a verbal prefix and another verb (felél:
    fel + él)."""
    return any(verb.startswith(p) and verb[len(p):] in verb_entries
               for p in paradigms.VERB_PREFIXES)


def capitalised_slips(words, known_lower):
    """The capitalised web words of seven letters or more that are a known
    lower-case word with a letter left out (Magyaroszág), one letter too
    many, or its accents left out (Magyarorszagot): the slip filters
    compare words of the same case, and a capitalised slip would be listed
    as a name."""
    out = set()
    for w in words:
        if w == w.lower() or w.isupper() or len(w) < 7 or not w.isalpha():
            continue
        low = w.lower()
        plain = clean.deaccent(low)
        # Inside the word only: a letter added or dropped at its end makes
        # another form (Magyarország, magyarországa).
        variants = {low[:i] + ch + low[i:] for i in range(1, len(low))
                    for ch in text.HUNGARIAN_LETTERS}
        variants |= {low[:i] + low[i + 1:] for i in range(1, len(low) - 1)}
        if not variants.isdisjoint(known_lower) or \
                (low == plain and any(clean.deaccent(x) == plain and x != low
                                      for x in _accented_of(plain, known_lower))):
            out.add(w)
    return out


def _accented_of(plain, known_lower, _cache={}):
    """The known words whose letters without accents spell `plain`."""
    index = _cache.get(id(known_lower))
    if index is None:
        index = collections.defaultdict(list)
        for x in known_lower:
            index[clean.deaccent(x)].append(x)
        _cache.clear()
        _cache[id(known_lower)] = index
    return index.get(plain, ())


def everyday_lemmas():
    """(nouns, adjectives, verbs) of the everyday vocabulary that are
    well-formed lower-case words."""
    def ok(ws):
        return {w for w in ws if clean.is_wellformed(w) and w == w.lower() and "-" not in w}
    return ok(everyday.NOUNS), ok(everyday.ADJECTIVES), ok(everyday.VERBS)


def everyday_words():
    """The everyday words listed as they are: particles, adverbs, the forms
    of numerals, pronouns and postpositions."""
    return sorted({w for w in everyday.WORDS + everyday.FORMS if clean.is_wellformed(w)})


_POSTPOSITIONS = frozenset(everyday.POSTPOSITIONS)
# Forms of nouns that stand after an adjective (hosszú távú, más néven):
# written apart even where an older headword list joins them.
_NOUN_FORMS_APART = frozenset(("távú", "távon", "távra", "néven"))


def joined_function_word(an, w, headword=False):
    """True when `w` is a word of three letters or more run together with a
    postposition (személyszerint, vérszerinti; not when it is a `headword`:
    rendkívüli) or with a noun form that Hungarian writes apart (másnéven,
    hosszútávú; also as a headword), or, unless it is a headword (nemzet,
    jólét), a word written apart from the next one and another word of two
    letters or more (mégegyszer, nemvolt, jóreggelt)."""
    for i in range(3, len(w) - 2):
        if w[i:] in _POSTPOSITIONS and an.derives(w[:i]) and \
                (not headword or w[i:] in _NOUN_FORMS_APART):
            return True
    if headword:
        return False
    for first in everyday.APART_FIRST:
        rest = w[len(first):]
        if w.startswith(first) and len(rest) >= 2 and an.derives(rest):
            return True
    return False


def _squashed(word):
    """The word with j for ly and every doubled consonant made single
    (mellett: melet, helyett: hejet, lennie: lenie)."""
    w = word.replace("lly", "j").replace("ly", "j")
    for d in ("ccs", "ssz", "zzs", "ggy", "nny", "tty", "ddz"):
        w = w.replace(d, d[1:])
    return re.sub(r"([bcdfghjklmnpqrstvwxz])\1", r"\1", w)


def function_word_slips(entries, protected, an):
    """The lemmas that the web text gave flags but that are a hand-written
    function word, postposition or irregular form with a consonant doubled
    or made single, or with j for ly (melett, hejett): no lemma of that
    shape is a word of its own. Headwords, trusted words and words of three
    letters (had next to hadd) stay; a dropped lemma that is a form of
    another lemma (hatott of hat) is still accepted as that form. Stems of
    three letters or fewer that the web text made of such a slip (mel of
    melett, hej of hejett, oj of ojan) go too, unless they derive one of the
    hand-written words (ten of tenni)."""
    known = set(everyday_words()) | _POSTPOSITIONS | irregular.IRREGULAR_FORMS

    def droppable(w, words=frozenset()):
        return w in entries and w not in known - words and \
            (w not in protected or w in words) and \
            entries[w] and not entries[w].startswith(FORBIDDEN_FLAG)

    # A short stem that is also a listed particle (hej) loses its flags
    # and stays as a word.
    particles = frozenset(everyday.WORDS)

    serving = set()
    for w in known:
        serving.update(an.roots(w) - {w})
    out = set()
    for r in known:
        for w in clean.near_spellings(r):
            if w in known or _squashed(w) != _squashed(r):
                continue
            if len(w) >= 4 and droppable(w):
                out.add(w)
            out.update(s for s in an.roots(w)
                       if len(s) <= 3 and s != w and s not in serving and
                       droppable(s, particles))
    return sorted(out)


def _suffix_index(rules):
    by_append = collections.defaultdict(list)
    for rs in rules.suffixes.values():
        for r in rs:
            if r.append and "-" not in r.append:
                by_append[r.append].append(r)
    return by_append


def flat_lemmas(registry, entries, kept, evidence, protected):
    """Gives the web words that no lemma derives and that are lemmas by
    their shape the regular paradigm of a noun or adjective (lecsó,
    gyömbér, galagonya), and drops the kept words that these now derive.
    A word that is an inflected form of another web word (tulipánok next
    to tulipán, lecsóba next to lecsó) is no lemma, nor is one that the
    web text shows in no other form of its paradigm (a cut-off word); nor is a verb form, a
    foreign-looking word or a word of three letters or fewer. Returns the
    words given flags."""
    by_append = _suffix_index(registry.rules)
    longest = max(len(a) for a in by_append)
    known = evidence | set(entries)
    fixed = set(everyday_words()) | irregular.IRREGULAR_FORMS

    def inflected(w):
        n = len(w)
        for k in range(1, min(longest, n - 3) + 1):
            for r in by_append.get(w[n - k:], ()):
                stem = w[:n - k] + r.strip
                if len(stem) >= 3 and stem in known and registry.rules._suffix_applies(stem, r):
                    return True
        return False

    lemmas = []
    for w in kept:
        if w != w.lower() or not w.isalpha() or len(w) < 4 or entries.get(w) != "" or \
                w in fixed or clean.looks_foreign(w) or regular.verb_shaped(w) or \
                not any(ch in text.LOWER_VOWELS for ch in w) or inflected(w):
            continue
        f = regular.nominal_flags(registry, w)
        # A lemma shows in at least one of its forms besides the base; a
        # cut-off word (folya, esetb) shows in none.
        if not any(x != w and x in evidence for x in registry.rules.expand(w, f)):
            continue
        entries[w] = f
        lemmas.append(w)
    an = analyser.Analyser(registry.rules, entries, FORBIDDEN_FLAG)
    for w in kept:
        if entries.get(w) == "" and w not in protected and an.roots(w) - {w}:
            del entries[w]
    return lemmas


def capitalised_entries(entries, words):
    """Gives the capitalised web words that nothing else gave flags (names of
    products, places and people: TrueType, Illustrator) the hyphenated
    endings and the right to start a compound, as the names of the foreign
    vocabulary have: Illustrator-dokumentum, TrueType-ot. A compound part
    matches its letter case, so no lower-case slip splits into such a name
    and a word."""
    for w in words:
        if w != w.lower() and not w.isupper() and len(w) >= 3 and \
                "-" not in w and entries.get(w) == "":
            entries[w] = flags.HYPHENATED_FLAG + flags.COMPOUND_FIRST_FLAG


def _abbreviation_flags(w):
    """The hyphenated endings, and the compound flag; an abbreviation of two
    letters only starts a whole word (XZ-archívum), since as a later part it
    would let slips that end in two capitals pass."""
    return flags.HYPHENATED_FLAG + (
        flags.COMPOUND_FLAG if len(w) >= 3 else flags.COMPOUND_FIRST_FLAG)


def abbreviation_entries(entries, words):
    """Gives the all-capitals web words of two to five letters
    (abbreviations: SGML, BDF, XZ) the hyphenated endings and lets them
    start compounds: SGML-dokumentum, BDF-betűkészlet, XZ-archívum. An
    abbreviation with an ending is written in mixed case, which the checker
    looks up only as written, so the all-capitals copy of a lower-case word
    (bdf next to BDF) is listed too. So is that of a short lower-case word
    with hyphenated endings (awk, xz: AWK-parancsfájl, XZ-archívum)."""
    words = set(words) | {w.upper() for w, f in entries.items()
                          if flags.HYPHENATED_FLAG in f and w.islower() and
                          w.isascii() and w.isalpha() and 2 <= len(w) <= 5}
    for w in sorted(words):
        if w.isupper() and w.isalpha() and 2 <= len(w) <= 5 and \
                not entries.get(w, "").startswith(FORBIDDEN_FLAG):
            _add_flags(entries, w, _abbreviation_flags(w))


# Words spelt like an ending that stand in compounds far more often than
# the ending follows a noun (-adat in házadat, -eset in fejeset).
_COMPOUND_PARTS_LIKE_ENDINGS = frozenset(["adat", "alak", "eset", "ikon"])


# Single letters that are words with endings of their own (a, ó, ő).
LETTER_WORDS = frozenset("aóő")


def letters_without_paradigm(entries):
    """A lower-case single letter other than LETTER_WORDS takes its endings
    with a hyphen only (b-vel, s-sel): paradigm and prefix flags on it would
    let a prefix and an ending pass for a word (föl + d + et). Returns how
    many letters lost flags."""
    changed = 0
    for w in sorted(entries):
        if len(w) == 1 and w.islower() and w not in LETTER_WORDS:
            kept = "".join(ch for ch in entries[w] if ch == flags.HYPHENATED_FLAG)
            if kept != entries[w]:
                entries[w] = kept
                changed += 1
    return changed


def forbid_misspellings(entries, rules=None):
    """Lists every well-known misspelling with the forbidden flag alone, in
    place of any lemma the web forms made of it: the checker then refuses
    it before trying affixes and compounds. A bound stem is forbidden
    already and keeps its endings (viz of vizet). With `rules`, a correct
    form that only a compound split accepts gets an entry of its own with
    the flags of its last part: the replacement table would veto the split
    now that one replacement turns it into a listed word (kilométer, whose
    o for ó gives the forbidden kilóméter). Returns how many misspellings
    there are."""
    for w in misspellings.MISSPELLINGS:
        if not entries.get(w, "").startswith(FORBIDDEN_FLAG):
            entries[w] = FORBIDDEN_FLAG
    if rules is not None:
        an = analyser.Analyser(rules, entries, FORBIDDEN_FLAG)
        for correct in sorted(set(misspellings.MISSPELLINGS.values())):
            if " " in correct or an.derives(correct):
                continue
            for i in range(1, len(correct) - 2):
                last = entries.get(correct[i:])
                if last is not None and not last.startswith(FORBIDDEN_FLAG):
                    entries[correct] = last
                    break
    return len(misspellings.MISSPELLINGS)


def mark_parts_counting_twice(registry, entries):
    """Gives the compound parts of three letters or fewer, and those that
    are spelt like an ending of the suffix rules (ének, ként, akkor), the
    flag that counts them as two parts, so that a compound with such a part
    keeps to six syllables from three parts on."""
    endings = {r.append for rs in registry.rules.suffixes.values() for r in rs
               if not r.strip} - _COMPOUND_PARTS_LIKE_ENDINGS
    part_flags = set(flags.COMPOUND_FLAG + flags.COMPOUND_FIRST_FLAG + flags.COMPOUND_LAST_FLAG)
    for w, f in entries.items():
        # An alternating stem (nev, verm) stands only before its endings.
        if f.startswith(FORBIDDEN_FLAG):
            continue
        if not part_flags.isdisjoint(f) and (len(w) <= 3 or w in endings):
            entries[w] = f + flags.COUNTS_TWICE_FLAG


def bound_accusative(registry, stem, f, attested):
    """The accusative flag of a bound stem (viz-: vizet, madar-: madarat)
    whose flags `f` lack one: the linking vowel of its plural or possessive,
    when the web text has that form. The evidence cannot tell it: the
    unaccented-copy filter takes vizet for a copy of the misspelt vízet."""
    names = [registry.variant_of[x].name for x in f if x in registry.variant_of]
    if any(n.startswith("acc-") for n in names):
        return ""
    for n in names:
        if n.startswith(("plural-", "poss-")):
            vowel = n.split("-")[1][0]
            if stem + vowel + "t" in attested:
                return registry.flag_of["acc-" + vowel]
            return ""
    return ""


def _compounding(entries, w, place=flags.COMPOUND_FLAG):
    f = entries.get(w)
    return f is not None and place in f and not f.startswith(FORBIDDEN_FLAG)


def _splits_into_compounding(entries, w):
    """The last part of the first split of `w` into two compounding words,
    or None. An adjective that only ends compounds starts the attested
    ones too (rövidhullám)."""
    for i in range(2, len(w) - 1):
        if (_compounding(entries, w[:i]) or
                _compounding(entries, w[:i], flags.COMPOUND_LAST_FLAG)) and \
                _compounding(entries, w[i:]):
            return w[i:]
    return None


def lexicalise_compounds(entries, words):
    """Gives an attested compound of two compounding words (fájlnév,
    metaadat) the flags of its last part, the compound flag among them, so
    that it counts as one part. A compound of three parts must stay within
    six syllables unless a hyphen splits it, and the checker counts the parts
    of fájlnév-helyettesítés as three; with fájlnév as one part it is two,
    as its writer meant. Returns the words given flags."""
    done = []
    for w in words:
        if w != w.lower() or entries.get(w) or "-" in w:
            continue
        last = _splits_into_compounding(entries, w)
        if last:
            entries[w] = "".join(
                x for x in entries[last]
                if x not in (flags.VERB_PREFIX_FLAG, flags.SUPERLATIVE_FLAG,
                             flags.NUMERAL_FLAG, flags.COMPOUND_LAST_FLAG))
            done.append(w)
    return done


def regular_noun_flags(registry, word, harmony=None):
    """The flags of the regular noun paradigm of the word's shape: case
    endings, accusative (-t after a vowel, a sonorant or a sibilant, else
    with the linking vowel), plural and possessive with the linking vowel
    of the harmony (after a consonant both with and without j), and the -i
    adjective."""
    fl = registry.flag_of
    # Loanwords with i as their only vowel are front (linkek, stringek),
    # unless the case endings already chosen say otherwise (zsírja).
    h = harmony or hungarian.stem_harmonies(word)[-1]
    back = h == hungarian.BACK_HARMONY
    link = {"B": "o", "F": "e", "R": "ö"}[h]
    out = [fl["case-" + h], fl["plural-" + link]]
    if hungarian.ends_in_vowel(word):
        out += [fl["acc-t"], fl["poss-%sj" % ("a" if back else "e")]]
    else:
        cons, _ = hungarian.final_consonant(word)
        if cons in ("l", "r", "n", "j", "ly", "ny", "s", "sz", "z", "zs"):
            out.append(fl["acc-t"])
        else:
            out.append(fl["acc-" + link])
        out += [fl["poss-" + link], fl["poss-%sj" % link]]
        out.append(fl["adj-i-" + ("B" if back else "F")])
    return "".join(out)


def _add_flags(entries, word, extra):
    old = entries.get(word, "")
    entries[word] = old + "".join(x for x in extra if x not in old)


# Back variants and their front twins, for front_compound_heads.
_FRONT_TWINS = {"case-B": "case-F", "plural-o": "plural-e", "plural-a": "plural-e",
                "acc-o": "acc-e", "acc-a": "acc-e", "poss-o": "poss-e", "poss-oj": "poss-ej",
                "poss-a": "poss-e", "poss-aj": "poss-ej", "adj-i-B": "adj-i-F",
                "adj-s-oB": "adj-s-eF", "adj-s-aB": "adj-s-eF", "adj-s-VB": "adj-s-VF",
                "plural2-B": "plural2-F", "adv-an": "adv-en", "adv-ul": "adv-ül",
                "ness-B": "ness-F", "comp-B": "comp-F"}


# The short front nouns that end compounds (robotgép, munkabér, aranyér):
# the others of that length are too often a chance piece (vitamin: min,
# húsvét: vét).
_SHORT_FRONT_TAILS = frozenset("gép kép bér bél lét víz tér szél fék ér év ív lé".split())
_FRONT_LOAN_ENDINGS = ("én", "ézis")


def front_compound_heads(registry, entries, words, tails):
    """Gives front endings to the words of `words` that end in a front
    noun of `tails` of four letters or more, or in one of the short front
    nouns, after a word of three letters or more (tanszék: tan + szék,
    óvónéni, aranyér), and to loanwords in -én and -ézis (oxigén,
    hipotézis): é and i after a back vowel take back endings in one word
    (kávéhoz, csapadékban), but a compound takes those of its last part
    (tanszéken, óvónénitől). Returns the words changed."""
    fl, names = registry.flag_of, registry.variant_of

    def front(w):
        if w.endswith(_FRONT_LOAN_ENDINGS):
            return True
        for i in range(3, len(w) - 1):
            head, tail = w[:i], w[i:]
            if len(tail) <= 3:
                front_tail = tail in _SHORT_FRONT_TAILS
            else:
                front_tail = tail in tails and not any(ch in hungarian.BACK for ch in tail) and \
                    registry.harmony_of(entries.get(tail, ""), "case") == hungarian.FRONT_HARMONY
            if front_tail and head in entries and not entries[head].startswith(FORBIDDEN_FLAG):
                return True
        return False

    done = []
    for w in sorted(words):
        f = entries.get(w, "")
        if registry.harmony_of(f, "case") != hungarian.BACK_HARMONY or not front(w):
            continue
        out = ""
        for x in f:
            if x in names and names[x].name in _FRONT_TWINS:
                x = fl[_FRONT_TWINS[names[x].name]]
            if x not in out:
                out += x
        entries[w] = out
        done.append(w)
    return done


def _families(registry, f):
    return {registry.variant_of[x].family for x in f if x in registry.variant_of}


def _fill_regular_families(registry, entries, word, adjective=False):
    """Adds the regular noun (or adjective: None decides by the ending)
    variant of every family that the word's flags lack; returns the flags
    added."""
    h = registry.harmony_of(entries.get(word, ""), "case")
    f = regular_noun_flags(registry, word, h) if adjective is False else \
        regular.nominal_flags(registry, word, adjective, h)
    return _fill_families(registry, entries, word, f)


def _fill_families(registry, entries, word, f):
    """Adds the flags of `f` whose family the word's flags lack; returns
    them."""
    have = _families(registry, entries.get(word, ""))
    extra = "".join(x for x in f if registry.variant_of[x].family not in have)
    _add_flags(entries, word, extra)
    return extra


def technical_entries(registry, entries):
    """Adds the hand-written technical vocabulary (technical.py): nouns
    with their regular paradigm, abbreviations and foreign words with the
    hyphenated endings; all of them stand in compounds. Every all-capitals
    word of the list (an abbreviation) takes the hyphenated endings too."""
    for w in technical.NOUNS:
        # The regular paradigm fills the families that the attested forms
        # left open (operandusa next to the attested operandusok).
        _fill_regular_families(registry, entries, w)
        _add_flags(entries, w, flags.COMPOUND_FLAG)
    for w in technical.COMBINING_FORMS:
        _add_flags(entries, w, flags.COMPOUND_FLAG)
    fl = registry.flag_of
    for w, h in sorted(technical.ADJECTIVE_TAILS.items()):
        # One that the web text left without endings takes those of an
        # adjective of its harmony (kompatibilisek, kompatibiliset).
        if h and "case" not in _families(registry, entries.get(w, "")):
            link = "e" if h == "F" else "a"
            _add_flags(entries, w, fl["case-" + h] + fl["plural-" + link] +
                       fl["acc-" + link] + fl["adv-" + link + "n"])
        _add_flags(entries, w, flags.COMPOUND_LAST_FLAG)
    # A foreign word read as written (string, kernel) also takes the endings
    # without a hyphen (stringek); one with a silent final e (byte, cache)
    # takes them with the hyphen only.
    for w in technical.FOREIGN:
        if not w.endswith("e") and hungarian.ends_in_vowel(w) is False and not entries.get(w):
            _add_flags(entries, w, regular_noun_flags(registry, w))
    for w in technical.ABBREVIATIONS + technical.FOREIGN:
        extra = flags.HYPHENATED_FLAG
        if len(w) >= 3:
            extra += flags.COMPOUND_FLAG
        _add_flags(entries, w, extra)
    for w in sorted(entries):
        if w.isupper() and 2 <= len(w) <= 6 and not entries[w].startswith(FORBIDDEN_FLAG):
            _add_flags(entries, w, _abbreviation_flags(w))
    # Letters stand for themselves with hyphenated endings (x-edik, a-t).
    for ch in "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ":
        _add_flags(entries, ch, flags.HYPHENATED_FLAG)
    # The conjunctions that follow a word cut short by a hyphen, as the
    # last part of a compound (felhasználó- és csoportazonosító).
    for w in paradigms.PAIR_WORDS:
        if len(w) >= 2:
            entries["-" + w] = flags.COMPOUND_FLAG


def _slip_variants(word):
    """Words from which `word` differs by one slip of a Hungarian writer:
    those of clean.near_spellings and, for words of up to three letters
    that could be Hungarian (a vowel, no foreign letters), also a dropped
    letter or another letter in its place."""
    out = clean.near_spellings(word)
    if len(word) <= 3 and not clean.looks_foreign(word) and \
            any(ch in text.LOWER_VOWELS for ch in word):
        for i in range(len(word) + 1):
            for ch in text.HUNGARIAN_LETTERS:
                out.add(word[:i] + ch + word[i:])
                if i < len(word):
                    out.add(word[:i] + ch + word[i + 1:])
        out.discard(word)
    return out


def _front_shape(word):
    """The word with front vowels, for the front endings of its shape."""
    return re.sub("[aáoóuú]", "e", word)


def foreign_entries(registry, entries, log=print):
    """Adds the foreign vocabulary (foreign_vocabulary.py) with the
    hyphenated endings (mkdir-rel, Ubuntu-n, coreutils-ban), and the
    Hungarian names with their Hungarian endings. A lower-case foreign word
    that is no Hungarian word but one slip away from one (level next to
    levél) is left out, since the checker would take the slip for the
    foreign word; one that is a Hungarian word too only gains the endings.
    Returns the words left out."""
    words = foreign_vocabulary.all_words()
    foreign = {w.lower() for w in words + technical.FOREIGN + technical.ABBREVIATIONS}
    an = analyser.Analyser(registry.rules, entries, FORBIDDEN_FLAG)

    def is_hungarian(w):
        # A Hungarian word has a vowel: the variants of a command name
        # such as rm meet only abbreviations.
        return w not in foreign and not clean.looks_foreign(w) and \
            any(ch in text.LOWER_VOWELS for ch in w) and an.derives(w)

    # A word with a capital matches only text with that capital, where a
    # slip of a Hungarian word is rare (the start of a sentence), so names
    # are kept (Erik, Jan, Sun, PEM).
    skipped = [w for w in words
               if w == w.lower() and
               w not in foreign_vocabulary.KEPT_NEAR_HUNGARIAN and
               not (an.derives(w) or an.derives(w.lower())) and
               any(is_hungarian(v) for v in _slip_variants(w.lower()))]
    left_out = set(skipped)
    english_nouns = frozenset(foreign_vocabulary.NOUNS)
    for w in words:
        if w in left_out:
            continue
        _add_flags(entries, w, flags.HYPHENATED_FLAG)
        # Names stand in compounds (Debian-csomag, TeX-dokumentum); a
        # compound part matches its letter case, so a lower-case Hungarian
        # slip cannot split into a name and a word. Lower-case foreign words
        # of four letters or more start a word (readline-függvény) and end
        # one (exitcode, hugefile, system-wide), but stand in no middle;
        # those that are one slip from a Hungarian word (tar, menu) only
        # start one, else joined slips would pass (könyvtarfüggvény).
        if w != w.lower() and len(w) >= 3:
            _add_flags(entries, w, flags.COMPOUND_FLAG)
        elif len(w) == 3:
            # Three letters start one only when no slip of a Hungarian word
            # reads like them (ssh-kulcs, but not tar: tarfájl for tárfájl).
            if w not in foreign_vocabulary.KEPT_NEAR_HUNGARIAN and \
                    not any(is_hungarian(v) for v in _slip_variants(w)):
                _add_flags(entries, w, flags.COMPOUND_FIRST_FLAG)
        elif len(w) >= 4:
            _add_flags(entries, w, flags.COMPOUND_FIRST_FLAG)
            if w not in foreign_vocabulary.KEPT_NEAR_HUNGARIAN and \
                    not any(is_hungarian(v) for v in _slip_variants(w)):
                _add_flags(entries, w, flags.COMPOUND_LAST_FLAG)
        # English nouns that end in a consonant take the endings without a
        # hyphen too (linkek, hyperlinkekhez), like the technical foreign
        # words; their spelling does not tell the harmony of their sound
        # (timestampet, tagek), so both back and front endings are accepted.
        if w in english_nouns and not hungarian.ends_in_vowel(w) and \
                not w.endswith(("y", "w", "s", "x")) and len(w) >= 4 and \
                set(entries[w]) <= set(flags.HYPHENATED_FLAG + flags.COMPOUND_FIRST_FLAG +
                                    flags.COMPOUND_LAST_FLAG):
            _add_flags(entries, w, regular_noun_flags(registry, w))
            _add_flags(entries, w, regular_noun_flags(registry, _front_shape(w)))
    log("foreign words: %d (left out %d near Hungarian words)" % (
        len(words) - len(skipped), len(skipped)))
    hungarian_name_entries(registry, entries)
    return skipped


# Old spellings of family names end in a letter pair that stands for one
# sound (Tóth, Balogh, Rácz, Madách). The instrumental and the translative
# double that sound after the pair (Tóthtal, Ráczcá); the other endings
# follow the shape of the modern spelling (Tóthot like tót).
_OLD_SPELLINGS = {"th": "t", "gh": "g", "cz": "c", "ch": "cs"}


def hungarian_name_entries(registry, entries):
    """Adds the Hungarian given names and surnames (foreign_vocabulary.py)
    with the regular noun paradigm of their shape: they take the endings
    directly (Péternek, Kovácsot), not after a hyphen. A name whose
    lower-case form is a lemma (Szabó, Kovács) needs no entry, since the
    checker accepts the capitalised forms of a lower-case word."""
    names = (foreign_vocabulary.HUNGARIAN_GIVEN_NAMES +
             foreign_vocabulary.HUNGARIAN_SURNAMES)
    for w in sorted(set(names)):
        lemma = entries.get(w.lower())
        if lemma and not lemma.startswith(FORBIDDEN_FLAG):
            continue
        shape = w.lower()
        sound = _OLD_SPELLINGS.get(shape[-2:])
        if sound:
            shape = shape[:-2] + sound
        _add_flags(entries, w, regular_noun_flags(registry, shape))
        if sound:
            back = hungarian.stem_harmonies(shape)[-1] == hungarian.BACK_HARMONY
            for ending in ("al", "á") if back else ("el", "é"):
                entries.setdefault(w + sound + ending, "")


def _plain_accusative_checked(registry, f, lemma):
    """The bare -t accusative follows a vowel, a sonorant or a sibilant
    only; after other consonants the attested -t form is another word (the
    past fejezett is no accusative of fejezet), so the linking vowel of the
    lemma's harmony takes its place."""
    fl = registry.flag_of
    if fl["acc-t"] not in f or hungarian.ends_in_vowel(lemma):
        return f
    cons, _ = hungarian.final_consonant(lemma)
    if cons in ("l", "r", "n", "j", "ly", "ny", "s", "sz", "z", "zs"):
        return f
    f = f.replace(fl["acc-t"], "")
    if not any(registry.variant_of[x].family == "acc" for x in f):
        h = hungarian.stem_harmonies(lemma)[0]
        f += fl["acc-" + {"B": "o", "F": "e", "R": "ö"}[h]]
    return f


def _inferred_accusative(registry, f, lemma):
    """A consonant-final lemma whose plural is known but whose accusative
    is not attested takes the plural's linking vowel (házak: házat)."""
    names = [registry.variant_of[x].name for x in f]
    if any(n.startswith("acc-") for n in names) or hungarian.ends_in_vowel(lemma):
        return ""
    for n in names:
        if n.startswith("plural-"):
            return registry.flag_of["acc-" + n.split("-")[1]]
    return ""


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", default=os.path.join(REPO, "data"))
    ap.add_argument("--cache", default=os.path.join(HERE, "cache"))
    args = ap.parse_args(argv)

    docs = sources.read_documents()
    dev, _ = sources.split_documents(docs)
    corpus_words, letters = corpus_counts(dev)
    # The translations of the everyday text have typos: their words are
    # evidence but, unlike the manuals', do not rescue slips.
    trusted, _ = corpus_counts([d for d in dev if sources.genre(d[0]) == "manuals"])
    headwords = sources.read_headwords()
    attested = sources.read_attested_words(args.cache)

    entries, registry = build_entries(attested, headwords, corpus_words,
                                      trusted_words=trusted)
    hyphenated.add_hyphenated(registry, entries)
    aff = aff_settings.header_lines(letters)
    aff.insert(aff.index("") , "FORBIDDENWORD " + FORBIDDEN_FLAG)
    aff += registry.rules.lines()
    os.makedirs(args.out, exist_ok=True)
    write_latin2(os.path.join(args.out, "hu.aff"), aff)
    write_latin2(os.path.join(args.out, "hu.dic"), dic_lines(entries))
    print("hu.dic: %d entries" % len(entries))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
