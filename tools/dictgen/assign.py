"""Chooses the paradigm flags of each lemma from the attested forms.

For every paradigm family (case endings, accusative, plural, possessive,
adverb; present, past, conditional, imperative) the variants whose harmony
fits the lemma are tried, and the one that derives the most attested forms
wins when it derives at least the family's minimum. A lemma thus accepts the
forms of its paradigm that real text has not shown yet, and a variant that
the text contradicts (házok for házak) is not chosen.
"""

import collections

import compounds
import everyday_vocabulary as everyday
import hungarian
from flags import COMPOUND_FLAG, NOUN_FAMILIES, VERB_FAMILIES

# Least number of attested forms a variant must derive to be given.
MIN_SUPPORT = {"case": 2, "acc": 1, "plural": 1, "plural2": 1, "poss": 2,
               "adv": 1, "adj": 1, "adjs": 1, "comp": 1, "ness": 1,
               "present": 1, "past": 1, "cond": 1, "imp": 1}


def support_counts(rules, evidence, candidates):
    """{(stem, flag): number of evidence words that the suffix flag derives
    from the stem}, for the stems in `candidates`. Works from the words
    back to their stems, which is far cheaper than spelling out every
    paradigm of every candidate."""
    by_append = collections.defaultdict(list)
    for flag, rs in rules.suffixes.items():
        for r in rs:
            by_append[r.append].append(r)
    longest = max(len(a) for a in by_append)
    counts = collections.Counter()
    for w in evidence:
        n = len(w)
        seen = set()
        for k in range(1, min(longest, n - 1) + 1):
            for r in by_append.get(w[n - k:], ()):
                stem = w[:n - k] + r.strip
                key = (stem, r.flag)
                if key in seen or stem not in candidates:
                    continue
                if rules._suffix_applies(stem, r):
                    seen.add(key)
                    counts[key] += 1
    return counts


class Assigner:
    def __init__(self, registry, counts):
        self.registry = registry
        self.rules = registry.rules
        self.counts = counts
        self._families = {}
        for fam in NOUN_FAMILIES + VERB_FAMILIES:
            self._families[fam] = [(registry.flag_of[v.name], v)
                                   for v in registry.family(fam)]

    def _best(self, lemma, family, harmonies):
        best = None
        for flag, var in self._families[family]:
            if var.harmony is not None and var.harmony not in harmonies:
                continue
            support = self.counts.get((lemma, flag), 0)
            if support >= MIN_SUPPORT[family] and (best is None or support > best[0]):
                best = (support, flag)
        return best

    def noun_flags(self, lemma, both_possessives=True):
        """The best noun flags over the harmonies the stem may take, with the
        regular parts that attested ones imply (see _complete)."""
        # Harmony of the stem: tried both ways for i/í/é-only stems.
        best_total, best_flags = 0, ""
        harmonies_of_stem = hungarian.stem_harmonies(lemma)
        for harmony in harmonies_of_stem:
            total, chosen = 0, []
            for fam in NOUN_FAMILIES:
                if fam == "acc":
                    # Each attested accusative is a real form: könyvtárat
                    # and könyvtárt may both be given. Where the stem may
                    # go either way, only a linking vowel of this harmony
                    # speaks for it (sérvet: front, not sérvban).
                    for flag, var in self._families[fam]:
                        n = self.counts.get((lemma, flag), 0)
                        if n:
                            if len(harmonies_of_stem) == 1 or \
                                    _ACC_HARMONIES[var.name] in ("", harmony):
                                total += n
                            chosen.append(flag)
                    continue
                harmonies = (harmony,)
                if fam == "adjs" and harmony == hungarian.ROUNDED_HARMONY:
                    # -s adjectives of vowel-final rounded stems are front
                    # (betűsek, erőset).
                    harmonies += (hungarian.FRONT_HARMONY,)
                b = self._best(lemma, fam, harmonies)
                if b:
                    total += b[0]
                    chosen.append(b[1])
                    if fam == "poss" and both_possessives:
                        chosen += self._other_possessive(lemma, b)
            # A tie goes to front harmony for a stem with é: most such
            # stems are front (gél: gélben), the back ones (cél, héj) show
            # their back forms.
            if total > best_total or (total and total == best_total and "é" in lemma and
                                      harmony == hungarian.FRONT_HARMONY):
                best_total = total
                best_flags = self._complete(lemma, chosen, harmony)
        return best_flags

    def _other_possessive(self, lemma, best):
        """Many consonant-final nouns take the possessive both with and
        without j (fájlai, fájljai): the variant of the same linking vowel
        is given too when a fair share of the forms supports it."""
        name = self.registry.variant_of[best[1]].name
        other = name[:-1] if name.endswith("j") else name + "j"
        flag = self.registry.flag_of.get(other)
        n = self.counts.get((lemma, flag), 0)
        if flag and n >= MIN_SUPPORT["poss"] and 4 * n >= best[0]:
            return [flag]
        return []

    def _complete(self, lemma, chosen, harmony):
        """Adds what attested noun forms imply: the case endings of the
        stem's harmony, the plural that matches a known accusative, and the
        usual possessive of a vowel-final stem."""
        fl = self.registry.flag_of
        names = {self.registry.variant_of[x].name.split("-")[0] for x in chosen}
        if not names & {"acc", "plural", "poss"}:
            return "".join(chosen)
        link = {"B": "o", "F": "e", "R": "ö"}[harmony]
        vowel_final = hungarian.ends_in_vowel(lemma)
        extra = []
        if "case" not in names:
            extra.append(fl["case-" + harmony])
        if "plural" not in names:
            accs = [self.registry.variant_of[x].name for x in chosen
                    if self.registry.variant_of[x].family == "acc"]
            if vowel_final:
                extra.append(fl["plural-" + link])
            elif accs and accs[0] != "acc-t":
                extra.append(fl["plural-" + accs[0][4:]])
        if "acc" not in names and not vowel_final and lemma[-1] not in "lrnszjy":
            # Stems that end in other consonants take the accusative with the
            # linking vowel of their plural or possessive (fejezetek,
            # fejezetem: fejezetet).
            for x in chosen:
                name = self.registry.variant_of[x].name
                if name.startswith(("plural-", "poss-")):
                    extra.append(fl["acc-" + name.split("-")[1][0]])
                    break
        if "poss" not in names and vowel_final:
            extra.append(fl["poss-%sj" % ("a" if link == "o" else link)])
        return "".join(chosen + extra)

    def verb_flags(self, lemma, min_total=1):
        """The best verb flags over the harmonies of the stem; the families
        that the evidence does not decide take the regular variant of the
        stem's shape (see default_verb_variant)."""
        stem = lemma[:-2] if lemma.endswith("ik") and len(lemma) > 3 else lemma
        best_total, best_flags = min_total - 1, ""
        for harmony in hungarian.verb_harmonies(stem):
            total, chosen = 0, []
            for fam in VERB_FAMILIES:
                b = self._best(lemma, fam, (harmony,))
                if b and fam == "past" and not _takes_bare_past(stem) and \
                        self.registry.variant_of[b[1]].name.endswith("-t"):
                    # Only a stem in l, r, n, j, ly or ny takes the bare -t
                    # past (várt); for others the forms the web text shows
                    # are other words (vett of vesz for vet, est for esik).
                    b = None
                if b:
                    total += b[0]
                    chosen.append(b[1])
                else:
                    chosen.append(self.registry.flag_of[
                        default_verb_variant(stem, fam, harmony)])
            if total > best_total:
                best_total, best_flags = total, "".join(chosen)
        return best_flags

    def alternate_flags(self, stem, harmonies):
        """Flags for a bound stem (bokr-, viz-): the families that attach to
        it, each supported by at least three attested forms."""
        chosen = []
        for fam in ALTERNATE_FAMILIES:
            b = self._best(stem, fam, harmonies)
            if b and b[0] >= 3:
                chosen.append(b[1])
        return "".join(chosen)

# The harmony that an accusative's linking vowel shows ("" for none).
_ACC_HARMONIES = {"acc-t": "", "acc-o": hungarian.BACK_HARMONY, "acc-a": hungarian.BACK_HARMONY,
                  "acc-e": hungarian.FRONT_HARMONY, "acc-ö": hungarian.ROUNDED_HARMONY}


def _takes_bare_past(stem):
    """True when the stem may take the past in -t (várt, kért, hajolt)."""
    return stem.endswith(("l", "r", "n", "j", "ly", "ny"))


def default_verb_variant(stem, family, harmony):
    """The usual variant for a verb stem: a linking vowel after two
    consonants and after -ít (mondani, tanítani); past -t after l, r, n, j
    and y (várt), -ott throughout after -ít and two consonants other than
    those (tanított), else -ott in the third person only (olvasott)."""
    cons, _ = hungarian.final_consonant(stem)
    two = len(stem) >= 2 and stem[-1] not in hungarian.VOWELS and \
        stem[:-len(cons) or None][-1:] not in hungarian.VOWELS
    linking = stem.endswith("ít") or two
    if family == "present":
        return "present-%s%d" % (harmony, linking)
    if family == "cond":
        return "cond-%s%d" % (harmony, linking)
    if family == "imp":
        return "imp-" + harmony
    if _takes_bare_past(stem) and not two:
        return "past-%s-t" % harmony
    if stem.endswith("t") and sum(ch in hungarian.VOWELS for ch in stem) == 1:
        return "past-%s-ott" % harmony  # vetettem, kötöttem
    return "past-%s-%s" % (harmony, "ott" if linking else "ott3")


# Function words, pronouns, numerals and postpositions: never part of a
# compound, but often wrongly written together with the next word.
NON_COMPOUNDING_WORDS = frozenset("""
a az egy és vagy hogy nem is ha akkor mint mert de meg már még csak sem
nincs van volt lehet kell ez ezt azt amely amelyek ami amit aki minden más
mely pedig így úgy itt ott majd után előtt között szerint alatt felett
fölött mellett nélkül helyett miatt együtt ebben abban erre arra ezek azok
mind sok több néhány nagyon tehát ezért azért valamint illetve ahol amikor
mindig soha sőt viszont ugyanis például számos másik második első harmadik
egyéb összes saját ilyen olyan milyen mindegyik bármely bármi semmi valami
valaki senki mindenki egész kevés keresztül kívül belül hanem vagyis azaz
mégis továbbá szintén újra ismét amelyik melyik mikor hol honnan hová
ahhoz ehhez annak ennek azzal ezzel ebből abból ide oda sehol bárhol
által általi
""".split()) | frozenset(everyday.NON_COMPOUNDING) | (
    frozenset(everyday.WORDS) - compounds.NOUNS_SPELT_LIKE_PARTICLES) | \
    frozenset(everyday.FORMS)


def can_compound(lemma, flags, is_noun_headword, support, is_word=lambda w: False):
    """Nouns of three letters or more stand in compounds: headwords, and
    words of four letters or more whose paradigm is attested with at least
    four forms. Adjectives,
    adverbs and participles made with an ending of another word
    (`is_word` tells the words) stand in none; the nouns spelt like them
    (város of vár) do."""
    if lemma in compounds.SHORT_PARTS or lemma in compounds.LEXICAL_FIRST_PARTS:
        return True
    if len(lemma) < 3 or lemma != lemma.lower() or "-" in lemma or lemma.startswith("y"):
        return False  # no Hungarian word starts with y (yezés, a cut-off word)
    if lemma in NON_COMPOUNDING_WORDS or lemma in compounds.DIRECTION_WORDS or \
            lemma in compounds.ENDING_WORDS or lemma in compounds.PLACE_ADVERBS:
        return False
    if compounds.made_by_ending(lemma, is_word):
        return False
    # Short words make many chance compounds: they need to be known nouns
    # and more evidence. A short web word is often a cut-off one (szá, ség).
    if len(lemma) <= 3:
        return is_noun_headword and support >= 6
    if is_noun_headword:
        return True
    return bool(flags) and support >= 4


__all__ = ["Assigner", "can_compound", "COMPOUND_FLAG"]


_SHORTEN = str.maketrans("áéíóőúű", "aeioöuü")


def alternate_stems(lemma):
    """Stems that the lemma takes before some suffixes: a dropped vowel
    (bokor: bokrok, torony: tornyot), a shortened vowel (víz: vizek,
    madár: madarak) or a v-stem (tó: tavak, kő: kövek)."""
    out = []
    if len(lemma) < 2:
        return out
    cons, doubled = hungarian.final_consonant(lemma)
    if cons and not doubled and not hungarian.ends_in_vowel(lemma):
        body = lemma[:-len(cons)]
        if body and body[-1] in hungarian.VOWELS:
            before = body[:-1]
            if body[-1] in "oeöa" and len(before) >= 2 and before[-1] not in hungarian.VOWELS:
                out.append(before + cons)
            short = body[-1].translate(_SHORTEN)
            if short != body[-1]:
                out.append(before + short + cons)
    if lemma[-1] in "óőúű" and len(lemma) <= 4:
        head = lemma[:-1]
        for v in {"ó": "ao", "ő": "ö", "ú": "u", "ű": "üű"}[lemma[-1]]:
            out.append(head + v + "v")
    return [s for s in out if s != lemma]


ALTERNATE_FAMILIES = ("acc", "plural", "poss")
