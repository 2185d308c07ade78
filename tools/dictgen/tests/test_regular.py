"""The regular paradigm of a lemma's shape: which words are verbs and
adjectives by their ending, and the forms the shape's flags give."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import flags  # noqa: E402
import analyser  # noqa: E402
import irregular  # noqa: E402
import regular  # noqa: E402
from assign import default_verb_variant  # noqa: E402

REGISTRY = flags.Registry()


def forms(lemma, adjective=None):
    return REGISTRY.rules.expand(lemma, regular.nominal_flags(REGISTRY, lemma, adjective))


class ShapeTest(unittest.TestCase):
    def test_verbs_by_ending(self):
        for w in ("nótázik", "kerekezik", "paníroz", "pirít", "betöltődik",
                  "tanakodik", "fűszerez"):
            self.assertTrue(regular.verb_shaped(w), w)
        # Nouns, ordinals and short words are no verbs by their ending.
        for w in ("harmadik", "ötödik", "kórház", "dolog", "mozaik", "pánik", "zenit"):
            self.assertFalse(regular.verb_shaped(w), w)

    def test_glossed_verbs_need_a_verb_ending(self):
        self.assertTrue(regular.verb_shaped("robog", glossed=True))
        self.assertTrue(regular.verb_shaped("suttog", glossed=True))
        self.assertFalse(regular.verb_shaped("robog"))
        self.assertFalse(regular.verb_shaped("alma", glossed=True))

    def test_adjectives_by_ending(self):
        for w in ("pirosas", "iskolai", "hosszú", "boldogtalan", "klasszikus",
                  "tavalyi"):
            self.assertTrue(regular.adjective_shaped(w), w)
        for w in ("lecsó", "tulipán", "kardiológus", "galagonya", "lakás"):
            self.assertFalse(regular.adjective_shaped(w), w)


# lemma, adjective (None: by shape), forms it must give, forms it must not
CASES = [
    ("lecsó", None, {"lecsóban", "lecsót", "lecsóhoz", "lecsója", "lecsók",
                     "lecsóval", "lecsós", "lecsói"}, {"lecsóak", "lecsóbb"}),
    ("galagonya", None, {"galagonyát", "galagonyák", "galagonyája", "galagonyás"},
     {"galagonyat", "galagonyaja"}),
    ("bérc", None, {"bércre", "bércen", "bércet", "bércek", "bérces", "bérci"},
     {"bércot", "bércök"}),
    ("tulipán", None, {"tulipánok", "tulipánt", "tulipánja", "tulipánnal"},
     {"tulipánek", "tulipánnel"}),
    ("gyömbér", None, {"gyömbérrel", "gyömbért", "gyömbéres"}, {"gyömbérral"}),
    ("kardiológus", None, {"kardiológusok", "kardiológust", "kardiológusnak"}, set()),
    # Adjectives: the low linking vowel, the adverb, the comparative.
    ("piros", True, {"pirosak", "pirosat", "pirosan", "pirosabb", "pirosabbat",
                     "pirosság"}, {"pirosok", "pirost"}),
    ("puha", True, {"puhák", "puhát", "puhábban", "puhaság"}, {"puhabb"}),
    ("hosszú", True, {"hosszúak", "hosszút", "hosszúság"}, {"hosszúbb"}),
    ("iskolai", None, {"iskolaiak", "iskolait", "iskolaiban"}, set()),
]


class ParadigmOfShapeTest(unittest.TestCase):
    def test_forms(self):
        for lemma, adjective, good, bad in CASES:
            with self.subTest(lemma=lemma):
                got = forms(lemma, adjective)
                self.assertEqual(set(), good - got, "missing forms")
                self.assertEqual(set(), bad & got, "wrong forms")

    def test_past_of_t_final_stems(self):
        # A one-syllable t-final stem keeps -ott- throughout (vetettem); a
        # longer one in -at/-et takes -tt- in the persons (mutattam).
        self.assertEqual("past-F-ott", default_verb_variant("vet", "past", "F"))
        self.assertEqual("past-B-ott3", default_verb_variant("mutat", "past", "B"))
        self.assertEqual("past-B-ott", default_verb_variant("pirít", "past", "B"))
        # The bare -t past follows l, r, n, j, ly and ny only (várt, but
        # hagyott).
        self.assertEqual("past-B-t", default_verb_variant("vár", "past", "B"))
        self.assertEqual("past-B-ott3", default_verb_variant("hagy", "past", "B"))


def verb_forms(verb, f):
    return REGISTRY.rules.expand(verb, f)


class RegularFirstTest(unittest.TestCase):
    def test_known_lemmas_spell_out_their_regular_forms(self):
        table = regular.known_lemma_forms(REGISTRY, {"bor": False, "lábas": False,
                                                     "mond": True, "kér": True})
        got = {w: verb_forms(w, f) for w, f in table.items()}
        self.assertTrue({"bort", "borok", "bora"} <= got["bor"])
        # A noun of adjective shape gets the noun's forms as well.
        self.assertTrue({"lábast", "lábasok", "lábasat"} <= got["lábas"])
        self.assertTrue({"mondanak", "mondani", "mondotok"} <= got["mond"])
        self.assertNotIn("mondnak", got["mond"])
        self.assertTrue({"kérnek", "kérni"} <= got["kér"])
        self.assertNotIn("kérenek", got["kér"])

    def test_regular_linking_vowel_unless_refused(self):
        fl = REGISTRY.flag_of
        plain = fl["present-B0"] + fl["cond-B0"] + fl["imp-B"]
        linked = fl["present-B1"] + fl["cond-B1"] + fl["imp-B"]
        # No evidence either way, or forms of both: the regular variant.
        for evidence in (set(), {"mondanak", "mondnak", "mondsz"}):
            with self.subTest(evidence=evidence):
                self.assertEqual(linked, regular.regular_linking(REGISTRY, "mond", plain,
                                                                 evidence))
        # Only the other variant's own forms, twice in a family: kept there.
        self.assertEqual(plain, regular.regular_linking(
            REGISTRY, "mond", plain, {"mondnak", "mondsz", "mondni", "mondna"}))
        self.assertEqual(fl["present-B0"] + fl["cond-B1"] + fl["imp-B"],
                         regular.regular_linking(REGISTRY, "mond", plain,
                                                 {"mondnak", "mondsz"}))
        # After one consonant or a doubled one the evidence's choice stays
        # (védenek, hallanak).
        self.assertEqual(fl["present-F1"], regular.regular_linking(
            REGISTRY, "véd", fl["present-F1"], set()))
        self.assertEqual(fl["present-B1"], regular.regular_linking(
            REGISTRY, "hall", fl["present-B1"], set()))
        self.assertEqual(fl["cond-B0"], regular.regular_linking(
            REGISTRY, "ellenáll", fl["cond-B0"], set()))

    def test_harmony_of_the_chosen_case_endings(self):
        # zsír may take either harmony; the case endings chosen decide.
        got = forms_with_harmony("zsír", "B")
        self.assertTrue({"zsírja", "zsírok"} <= got)
        self.assertNotIn("zsírje", got)

    def test_stems_that_drop_the_last_vowel(self):
        table = regular.known_dropped_stems(REGISTRY, {"terem", "bokor", "kép", "tó"})
        self.assertEqual({"term", "bokr"}, set(table))
        self.assertTrue({"termeket", "termekben", "termet"} <=
                        REGISTRY.rules.expand("term", table["term"]))
        self.assertTrue({"bokrot", "bokrok", "bokra"} <=
                        REGISTRY.rules.expand("bokr", table["bokr"]))

    def test_only_listed_words_shorten_their_long_vowel(self):
        for w in ("víz", "madár", "kéz", "fájlnév", "vasút", "verőér"):
            self.assertTrue(irregular.shortens(w), w)
        # új: újat, kép: képet; kér ends in ér with too short a head.
        for w in ("új", "kép", "tár", "kér", "cél", "széles"):
            self.assertFalse(irregular.shortens(w), w)


def forms_with_harmony(lemma, harmony):
    return REGISTRY.rules.expand(lemma, regular.nominal_flags(REGISTRY, lemma, False, harmony))


if __name__ == "__main__":
    unittest.main()


class HarmonyOfPartsTest(unittest.TestCase):
    def test_compound_takes_the_harmony_of_its_last_part(self):
        fl = REGISTRY.flag_of
        nezes = fl["case-F"] + fl["plural-e"] + fl["poss-e"]
        entries = {"város": fl["case-B"] + "Y", "nézés": nezes + "Y",
                   "városnézés": fl["case-B"] + fl["plural-o"] + "Y",
                   "papír": fl["case-B"], "ír": fl["case-B"],
                   "tan": fl["case-B"], "év": fl["case-F"] + fl["plural-e"],
                   "tanév": fl["case-B"]}
        for word, good, bad in [
                ("városnézés", {"városnézésre", "városnézések"},
                 {"városnézésra", "városnézésok"}),
                ("tanév", {"tanévben", "tanévek"}, {"tanévban"}),
                ("papír", {"papírban"}, {"papírben"})]:  # ír is too short a part
            with self.subTest(word=word):
                f = regular.with_last_part_harmony(REGISTRY, entries, word)
                got = REGISTRY.rules.expand(word, f)
                self.assertEqual(set(), good - got)
                self.assertEqual(set(), bad & got)
                self.assertEqual("Y" in entries[word], "Y" in f)  # kept

    def test_other_harmony_dropped(self):
        fl = REGISTRY.flag_of
        f = fl["case-F"] + fl["case-B"] + fl["plural-o"] + fl["plural-e"] + \
            fl["acc-t"] + fl["adv-an"] + "V"
        for harmony, expected in [
                ("F", {"case-F", "plural-e", "acc-t", "V"}),
                ("R", {"case-F", "plural-e", "acc-t", "V"}),
                ("B", {"case-B", "plural-o", "acc-t", "adv-an", "V"})]:
            with self.subTest(harmony=harmony):
                kept = regular.keep_harmony(REGISTRY, f, harmony)
                self.assertEqual(expected, {REGISTRY.variant_of[x].name
                                            if x in REGISTRY.variant_of else x
                                            for x in kept})


class IrregularParadigmTest(unittest.TestCase):
    def test_stems_verbs_and_prefixed_forms(self):
        fl = REGISTRY.flag_of
        case_b, case_r = fl["case-B"], fl["case-R"]
        entries = {"tó": case_b + fl["acc-t"] + fl["poss-aj"] + "Y",
                   "halas": fl["case-B"] + "Y", "halastó": case_b + fl["acc-t"],
                   "au": case_b, "autó": case_b + fl["acc-t"] + fl["plural-o"],
                   "mű": case_r + "Y", "jár": fl["present-B0"] + "V",
                   "jármű": case_r + fl["acc-t"] + fl["plural2-F"] + "Y",
                   "gép": fl["case-F"] + "Y",
                   "gépjármű": case_r + fl["acc-t"] + "Y",
                   "járműve": fl["plural-e"] + fl["poss-ej"],
                   "tár": case_b + fl["acc-a"] + "Y", "vel": fl["poss-e"] + "V"}
        evidence = {"autót", "autók", "halastavak"}
        irregular.add_irregular_paradigms(REGISTRY, entries, evidence)
        self.assertNotIn("járműve", entries)
        an = analyser.Analyser(REGISTRY.rules, entries)
        for word, expected in [
                ("tavat", True), ("tavon", True), ("tavak", True), ("tót", False),
                ("tav", False), ("halastavat", True), ("halastót", False),
                ("autót", True), ("autavat", False),
                ("járművet", True), ("járműveket", True), ("járműt", False),
                ("gépjárművet", True), ("járműv", False),
                ("tártak", True), ("kitárta", True), ("tárat", True),
                ("levett", True), ("elhitte", True), ("megették", True),
                ("bejött", True), ("kiett", False),
                ("velem", True), ("elvel", False)]:  # a case ending takes no prefix
            with self.subTest(word=word):
                self.assertEqual(expected, an.derives(word))
        # A stem of a compounding lemma ends compounds (remekművet).
        self.assertIn("=", entries["műv"])


class VerbsByFormsTest(unittest.TestCase):
    def test_action_noun_makes_a_verb(self):
        for word, evidence, expected in [
                ("élénkül", {"élénkül", "élénkülés", "élénkült"}, True),
                ("araszol", {"araszol", "araszolás", "araszoló"}, True),
                ("araszol", {"araszol", "araszoló"}, False),      # no -ás
                ("élénkül", {"élénkül", "élénkülés", "élénkülése"}, False),
                ("elvál", {"elválik", "elválás", "elválva"}, False),
                ("kapcsol", {"kapcsolés", "kapcsolés-t"}, False),  # wrong harmony
                ("autó", {"autós", "autósok"}, False)]:
            with self.subTest(word=word, evidence=sorted(evidence)):
                self.assertEqual(expected, regular.shows_action_noun(word, evidence))

    def test_pastime_verbs_in_zik(self):
        nouns = {"fotó", "buli", "forma"}.__contains__
        for verb, evidence, expected in [
                ("fotóz", set(), True), ("buliz", set(), True),
                ("fotóz", {"fotózik"}, False),   # the web text decides
                ("formáz", set(), False),        # transitive
                ("szabályoz", set(), False), ("tenisz", set(), False)]:
            with self.subTest(verb=verb):
                self.assertEqual(expected, regular.noun_verb_in_z(verb, evidence, nouns))

    def test_listed_compound_gets_its_own_bound_stem(self):
        fl = REGISTRY.flag_of
        stem_flags = "!" + fl["acc-e"] + fl["plural-e"] + "="
        for evidence, expected in [({"oklevelet"}, ["oklevel"]), (set(), [])]:
            with self.subTest(evidence=sorted(evidence)):
                entries = {"levél": fl["case-F"] + "Y", "level": stem_flags,
                           "oklevél": fl["case-F"]}
                added = irregular.add_compound_stems(entries, {"level": "levél"}, evidence)
                self.assertEqual(expected, added)
                an = analyser.Analyser(REGISTRY.rules, entries)
                self.assertEqual(bool(expected), an.derives("okleveleket"))
                self.assertFalse(an.derives("oklevel"))
