"""The regular paradigm of a lemma's shape: which words are verbs and
adjectives by their ending, and the forms the shape's flags give."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import flags  # noqa: E402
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


if __name__ == "__main__":
    unittest.main()
