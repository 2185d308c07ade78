"""The hand-written everyday vocabulary: the numeral forms it spells out,
and the shape of its word lists."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import clean  # noqa: E402
import everyday_vocabulary as ev  # noqa: E402
import misspellings  # noqa: E402
from vocabulary import numerals  # noqa: E402

FORMS = frozenset(numerals.FORMS)


class NumeralTest(unittest.TestCase):
    def test_numeral_words(self):
        for n, word in [(1, "egy"), (2, "kettő"), (12, "tizenkettő"), (20, "húsz"),
                        (23, "huszonhárom"), (100, "száz"), (250, "kétszázötven"),
                        (999, "kilencszázkilencvenkilenc")]:
            with self.subTest(n=n):
                self.assertEqual(word, numerals.numeral_word(n))

    def test_irregular_stems_are_spelt_out(self):
        # Stems that change (hármat, tizet, negyedik), assimilated
        # instrumentals, két before -szer and in longer numerals, and the
        # ordinals of one and two inside a longer numeral.
        for w in ["hármat", "hárman", "hárommal", "harmadik", "harmadikán", "tizet", "tízen",
                  "tizedik", "négyet", "néggyel", "negyedikén", "hetet", "heten", "héten",
                  "héttel", "ezret", "ezerrel", "kétezret", "hússzal", "eggyel", "kétszer",
                  "tizenkétszer", "tizenkettőt", "tizenkét", "tizenegyedik", "tizenkettedik",
                  "tizenkettedszer", "ötödször", "harmadszor", "kilencvenötödször",
                  "százharminccal", "tizenötödiknél", "ötödiken", "kétszázötvenet",
                  "kettőkor", "huszonnégykor", "kétféle", "milliomodik"]:
            with self.subTest(form=w):
                self.assertIn(w, FORMS)

    def test_misspelt_forms_are_not_made(self):
        # Regular-looking forms that Hungarian does not use: they must stay
        # misspellings.
        for w in ["háromat", "tízet", "hétet", "négyedik", "kettőszer", "kéttel",
                  "tizenkettedször", "kettedik", "egyedik", "húszadik", "ezeret",
                  "hétszor"]:
            with self.subTest(form=w):
                self.assertNotIn(w, FORMS)

    def test_derived_lemmas(self):
        nouns = numerals.NOUNS.split()
        for w in ["ötös", "hatvanas", "ötszázas", "húszezres", "harmad", "kétharmad",
                  "másodikos", "ötödikes", "tizenkettedikes"]:
            with self.subTest(noun=w):
                self.assertIn(w, nouns)
        adjectives = numerals.ADJECTIVES.split()
        for w in ["kétszeres", "háromszoros", "ötszörös", "tízszeres"]:
            with self.subTest(adjective=w):
                self.assertIn(w, adjectives)


class ListsTest(unittest.TestCase):
    def test_lemmas_are_wellformed_lower_case_words(self):
        for name in ("NOUNS", "ADJECTIVES", "VERBS"):
            for w in getattr(ev, name):
                with self.subTest(list=name, word=w):
                    self.assertTrue(clean.is_wellformed(w) and w == w.lower() and "-" not in w)

    def test_no_listed_word_is_a_known_misspelling(self):
        # The build would give a listed misspelling a paradigm; the forbidden
        # list and the vocabulary must not disagree.
        for name in ("NOUNS", "ADJECTIVES", "VERBS", "WORDS", "FORMS", "POSTPOSITIONS"):
            for w in getattr(ev, name):
                with self.subTest(list=name, word=w):
                    self.assertNotIn(w, misspellings.MISSPELLINGS)


if __name__ == "__main__":
    unittest.main()
