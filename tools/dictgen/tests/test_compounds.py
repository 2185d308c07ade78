"""Which words stand in compounds and in which place: derived adjectives
and adverbs, inflected forms and the place of adjectives."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import compounds  # noqa: E402

# Nouns and adjectives that the cases below may be made of.
WORDS = {"nap", "város", "magyar", "szép", "hét", "hossz", "betű", "revízió",
         "űr", "kocs"}


class MadeByEndingTest(unittest.TestCase):
    def test_derived_words_are_told_from_plain_ones(self):
        for word, expected in [
                ("napi", True), ("városi", True), ("magyarul", True),
                ("szépen", True), ("heti", True),      # hét lengthened
                ("hosszú", True), ("revíziójú", True), ("betűs", True),
                ("üres", True), ("olvasott", True),    # -tt always derives
                ("kocsi", True),                       # made of a listed kocs
                ("gyűrű", False),                      # gyűr is no noun
                ("leves", False), ("fül", False), ("szappan", False)]:
            with self.subTest(word=word):
                self.assertEqual(expected, compounds.made_by_ending(word, WORDS.__contains__))

    def test_only_nominal_entries_count_as_words(self):
        self.assertTrue(compounds.nominal({"case", "present"}))  # les, fagy
        self.assertTrue(compounds.nominal(set()))                # listed as is
        self.assertFalse(compounds.nominal({"present", "past"}))  # gyűr


class PlaceTest(unittest.TestCase):
    def test_adjectives_end_compounds_unless_they_start_many(self):
        for word, adjective, expected in [
                ("gyűrű", False, "Y"), ("rövid", True, "="), ("nagy", True, "Y"),
                ("ős", False, "_"), ("lé", False, "="), ("fa", False, "Y")]:
            with self.subTest(word=word):
                self.assertEqual(expected, compounds.place(word, adjective))


class InflectedFormTest(unittest.TestCase):
    def test_case_forms_and_comparatives_are_no_parts(self):
        nouns = {"idő", "köz", "nagy", "magá", "ház"}.__contains__
        for word, roots, own_forms, expected in [
                ("időben", [("idő", "case", "ben")], 0, True),
                ("nagyobb", [("nagy", "comp", "obb")], 50, True),
                # A case form with a paradigm of its own is a noun too.
                ("magán", [("magá", "case", "n")], 9, False),
                # Endings of the case block that make new words.
                ("házi", [("ház", "case", "i")], 0, False),
                # Roots that are no nouns, or too short, do not count.
                ("ebben", [("eb", "case", "ben")], 0, False),
                ("futva", [("fut", "case", "va")], 0, False)]:
            with self.subTest(word=word):
                self.assertEqual(expected,
                                 compounds.inflected_form(word, roots, own_forms, nouns))


if __name__ == "__main__":
    unittest.main()
