"""The flag of every paradigm variant, and the rule set they make.

Flags are single bytes. The letters that the checker gives a meaning of its
own in compounds (I, c, k, l, m, and y) are left out, and Y is the compound
flag.
"""

import collections

import affixmodel
import paradigms as p

COMPOUND_FLAG = "Y"
# Words that may end a compound but not start one.
COMPOUND_LAST_FLAG = "="
# Words that may start a compound but stand nowhere else in one: foreign
# words before a hyphenated Hungarian part (readline-függvény).
COMPOUND_FIRST_FLAG = "_"
# Compound parts that count as two: short words and words that look like
# an ending (ének, kor), which would otherwise let joined inflected words
# pass as compounds of three parts (méretének használata).
COUNTS_TWICE_FLAG = "y"
VERB_PREFIX_FLAG = "V"
SUPERLATIVE_FLAG = "L"
# Numbers and quantities before a noun made adjective (kétoperandusú,
# egybetűs, többszálú, nagybetűs).
NUMERAL_FLAG = "#"
# Every number written in letters before an adjective of measure
# (tizenkétfős, huszonnégyórás, másfélkilós); derivation.py adds its block.
NUMBER_ADJECTIVE_FLAG = "\u00b8"  # cedilla; hyphenated.py has the section sign
# The question particle after a word whose other flags do not give it
# (naprakész-e).
QUESTION_FLAG = "?"
# Endings joined with a hyphen (URL-t, byte-ot): abbreviations, letters and
# foreign words.
HYPHENATED_FLAG = "~"

# Shortened first parts that start compounds of any noun and are no words
# of their own before one (gasztroblog, biogazdaság, ökoturizmus).
COMBINING_FORMS = ["gasztro", "bio", "öko", "retro", "agro"]

_POOL = [ch for ch in "ABCDEFGHJKMNOPQRSTUWXZ" "abdefghijnopqrstuvwxz" "0123456789"
         "+&%@^*$<>[]{}|;:,()"]

# The flags of the place-name blocks (names.py), kept out of the pool so that
# the paradigm families can grow without taking them. The checker reads any
# byte but blank and slash as a flag.
NAME_INNER_FLAGS = {"B": "'", "F": '"', "R": "`"}
NAME_SURFACE_FLAGS = {"B": "\\", "F": "-", "R": "."}

Variant = collections.namedtuple("Variant", "family name harmony rules")


def _variants():
    v = []
    for h in p.HARMONIES:
        v.append(Variant("case", "case-" + h, h, p.bare_case_rules(h)))
    for x in ("", "o", "a", "e", "ö"):
        v.append(Variant("acc", "acc-" + (x or "t"), None, p.accusative_rules(x)))
    for x in ("o", "a", "e", "ö"):
        v.append(Variant("plural", "plural-" + x, p._linking_harmony(x),
                         p.plural_rules(x)))
    for x in ("o", "a", "e", "ö"):
        for j in (False, True):
            v.append(Variant("poss", "poss-%s%s" % (x, "j" if j else ""),
                             p._linking_harmony(x), p.possessive_rules(x, j)))
    for h in (p.BACK_HARMONY, p.FRONT_HARMONY):
        v.append(Variant("plural2", "plural2-" + h, h, p.vowel_plural_rules(h)))
        v.append(Variant("adj", "adj-i-" + h, h, p.adjective_i_rules(h)))
    for x, h in (("", "B"), ("", "F"), ("o", "B"), ("a", "B"), ("e", "F"),
                 ("ö", "R")):
        v.append(Variant("adjs", "adj-s-%s%s" % (x or "V", h), h,
                         p.s_adjective_rules(x, h)))
    for e in ("an", "en", "ul", "ül"):
        v.append(Variant("adv", "adv-" + e, None, p.adverb_rules(e)))
    for h in p.HARMONIES:
        for lk in (False, True):
            v.append(Variant("present", "present-%s%d" % (h, lk), h,
                             p.present_rules(h, lk)))
        for var in ("t", "ott3", "ott"):
            v.append(Variant("past", "past-%s-%s" % (h, var), h, p.past_rules(h, var)))
        for lk in (False, True):
            v.append(Variant("cond", "cond-%s%d" % (h, lk), h,
                             p.conditional_rules(h, lk)))
        v.append(Variant("imp", "imp-" + h, h, p.imperative_rules(h)))
    # Added last, so that the flags of the families above stay as they are.
    for h in (p.BACK_HARMONY, p.FRONT_HARMONY):
        v.append(Variant("comp", "comp-" + h, h, p.comparative_rules(h)))
        v.append(Variant("ness", "ness-" + h, h, p.ness_rules(h)))
    for h in (p.BACK_HARMONY, p.FRONT_HARMONY):
        v.append(Variant("priv", "priv-" + h, h, p.privative_rules(h)))
    return v


NOUN_FAMILIES = ("case", "acc", "plural", "plural2", "poss", "adv", "adj", "adjs",
                 "comp", "ness")
VERB_FAMILIES = ("present", "past", "cond", "imp")


class Registry:
    """Every variant with its flag, and the rule set of the affix file."""

    def __init__(self):
        self.variants = _variants()
        assert len(self.variants) <= len(_POOL)
        self.flag_of = {}
        self.variant_of = {}
        self.rules = affixmodel.RuleSet()
        for var, flag in zip(self.variants, _POOL):
            self.flag_of[var.name] = flag
            self.variant_of[flag] = var
            self.rules.add_block("SFX", flag, True, var.rules)
        self.rules.add_block("PFX", VERB_PREFIX_FLAG, True,
                             [("", pre, ".") for pre in p.VERB_PREFIXES])
        self.rules.add_block("PFX", SUPERLATIVE_FLAG, True,
                             [("", pre, ".") for pre in p.SUPERLATIVE_PREFIXES])
        self.rules.add_block("PFX", NUMERAL_FLAG, True,
                             [("", pre, ".") for pre in p.NUMERAL_PREFIXES])
        self.rules.add_block("SFX", QUESTION_FLAG, True, [("", "-e", ".")])
        # Every word that stands in compounds also takes the short first
        # parts (alkönyvtár, önellenőrzés, újraírás), most of which are no
        # words by themselves; the block carries the compound flag.
        # The hyphen lets a compound word stand as the last part of a
        # hyphenated compound (HTTP-kiszolgáló, forrásadat-mennyiség), and
        # two-letter abbreviations and single letters with their hyphen are
        # short first parts (IP-cím, C-forráskód).
        self.rules.add_block("PFX", COMPOUND_FLAG, True,
                             [("", pre, ".") for pre in p.SHORT_COMPOUND_PARTS +
                              COMBINING_FORMS] +
                             [("", "-", ".")] +
                             [("", pre + "-", ".")
                              for pre in p.SHORT_ABBREVIATIONS + p.LETTER_PARTS])
        # A word that only ends compounds does so after a hyphen as well
        # (system-wide, csomag-nevet).
        self.rules.add_block("PFX", COMPOUND_LAST_FLAG, True, [("", "-", ".")])
        self.rules.add_block("SFX", HYPHENATED_FLAG, True, p.hyphenated_rules())
        # Negated nouns and adjectives written with a hyphen (nem-interaktív,
        # nem-eredeti): a prefix on the flags of the case endings, which
        # every noun and adjective has.
        for h in p.HARMONIES:
            self.rules.add_block("PFX", self.flag_of["case-" + h], True,
                                 [("", pre, ".") for pre in p.NEGATING_PREFIXES])

    def family(self, name):
        return [v for v in self.variants if v.family == name]

    def harmony_of(self, f, family):
        """The harmony of the first flag among `f` that stands for a variant
        of `family` (case, present...), or None when there is none."""
        for x in f:
            var = self.variant_of.get(x)
            if var is not None and var.family == family:
                return var.harmony
        return None
