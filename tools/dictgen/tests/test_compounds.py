"""Which words stand in compounds and in which place: derived adjectives
and adverbs, inflected forms and the place of adjectives."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import compounds  # noqa: E402

# Nouns and adjectives that the cases below may be made of.
WORDS = {"méret", "nap", "város", "magyar", "szép", "hét", "hossz", "betű", "revízió",
         "űr", "kocs"}


class MadeByEndingTest(unittest.TestCase):
    def test_derived_words_are_told_from_plain_ones(self):
        for word, expected in [
                ("napi", True), ("városi", True), ("magyarul", True),
                ("szépen", True), ("heti", True),      # hét lengthened
                ("hosszú", True), ("revíziójú", True), ("betűs", True),
                ("kisméretű", True),                   # kis méret
                ("kesztyű", False),
                ("üres", True), ("olvasott", True),    # -tt always derives
                ("kocsi", True),                       # made of a listed kocs
                ("gyűrű", False),                      # gyűr is no noun
                ("leves", False), ("fül", False), ("szappan", False),
                ("ingatlan", False), ("város", False)]:  # nouns, though -tlan, -os
            with self.subTest(word=word):
                self.assertEqual(expected, compounds.made_by_ending(word, WORDS.__contains__))

    def test_only_nominal_entries_count_as_words(self):
        self.assertTrue(compounds.nominal({"case", "present"}))  # les, fagy
        self.assertTrue(compounds.nominal(set()))                # listed as is
        self.assertFalse(compounds.nominal({"present", "past"}))  # gyűr


class CutOffTest(unittest.TestCase):
    def test_headword_without_its_last_letters(self):
        heads = {"kérdés", "változat", "pontos", "nap", "busz"}.__contains__
        for word, expected in [("kérdé", True), ("változa", True), ("ponto", True),
                               ("nap", False),     # a headword itself
                               ("buszmegálló", False), ("fájl", False)]:
            with self.subTest(word=word):
                self.assertEqual(expected, compounds.cut_off(word, heads))


class PlaceTest(unittest.TestCase):
    def test_adjectives_and_adjective_shaped_words_end_compounds(self):
        for word, adjective, last_only, expected in [
                ("busz", False, False, "Y"), ("rövid", True, False, "="),
                ("nagy", True, False, "Y"), ("nagy", True, True, "Y"),
                ("sűrű", False, True, "="),
                ("ős", False, False, "_"), ("lé", False, False, "="),
                ("fa", False, True, "Y"),
                # Lexicalised first parts whatever their shape (magánélet).
                ("magán", False, True, "Y"), ("finom", True, False, "Y"),
                ("ár", False, False, "Y"), ("hét", False, False, "="),
                ("sár", False, False, "_")]:
            with self.subTest(word=word, last_only=last_only):
                self.assertEqual(expected, compounds.place(word, adjective, last_only))

    def test_adjective_shape(self):
        for word, expected in [("feladati", True), ("ismeretlen", True), ("kocsi", True),
                               ("hentes", False), ("betű", False), ("paprika", False)]:
            with self.subTest(word=word):
                self.assertEqual(expected, compounds.adjective_shaped(word))

    def test_nouns_in_i_are_told_by_their_possessive(self):
        attested = {"gumija", "kocsiját", "férfija", "korábbiak"}.__contains__
        for word, head, expected in [("gumi", True, True), ("kocsi", True, True),
                                     ("férfi", True, True),
                                     ("korábbi", True, False),  # an adjective
                                     ("zokni", False, False),   # no headword
                                     ("tavasz", True, False)]:
            with self.subTest(word=word):
                self.assertEqual(expected, compounds.noun_in_i(word, head, attested))

    def test_shortened_stems(self):
        for word, lemma, expected in [("het", "hét", True), ("level", "levél", True),
                                      ("viz", "víz", True),
                                      ("köv", "kő", False),     # a v-stem
                                      ("bokr", "bokor", False),  # a dropped vowel
                                      ("het", None, False)]:
            with self.subTest(word=word):
                self.assertEqual(expected, compounds.shortened_stem(word, lemma))

    def test_past_stems(self):
        verbs = {"mond", "áll", "fut"}.__contains__
        for stem, expected in [("mondt", True), ("állt", True), ("futt", True),
                               ("bokr", False), ("nevt", False)]:
            with self.subTest(stem=stem):
                self.assertEqual(expected, compounds.past_stem(stem, verbs))

    def test_prefixed_pasts(self):
        verbs = {"áll", "kapcsol", "ír"}.__contains__
        for word, expected in [("megállt", True), ("bekapcsolt", True),
                               ("leírt", False),      # too short to tell
                               ("kijárat", False), ("elnököt", False)]:
            with self.subTest(word=word):
                self.assertEqual(expected, compounds.prefixed_past(
                    word, ["meg", "be", "le", "ki", "el"], verbs))

    def test_v_stems(self):
        for stem, expected in [("járműv", "jármű"), ("tav", "tó"), ("köv", "kő"),
                               ("szav", "szó"), ("lev", "lé"),
                               ("nyelv", None), ("ív", None), ("tavasz", None)]:
            with self.subTest(stem=stem):
                self.assertEqual(expected, compounds.v_stem_lemma(stem))

    def test_long_adjectives_in_s(self):
        plain_nouns = {"orvos", "város"}.__contains__
        for word, expected in [("ideiglenes", True), ("nyilvános", True),
                               ("elektromos", True), ("fogorvos", False),
                               ("fővárosos", True), ("nagyváros", False),
                               ("hentes", False), ("mozgás", False)]:
            with self.subTest(word=word):
                self.assertEqual(expected, compounds.long_s_adjective(word, plain_nouns))

    def test_adverb_shape(self):
        for word, expected in [("többnyire", True), ("kibe", True), ("estig", True),
                               ("hirtelen", True), ("porcelán", False), ("balkon", False),
                               ("kanál", False), ("szoba", True)]:
            with self.subTest(word=word):
                self.assertEqual(expected, compounds.adverb_shaped(word))


class InflectionPlaceTest(unittest.TestCase):
    def test_case_forms_and_comparatives(self):
        nouns = {"idő", "köz", "nagy", "rész", "ház", "szabály", "pat"}.__contains__
        for word, roots, own_forms, expected in [
                ("időben", [("idő", "case", "ben")], 0, ""),
                ("nagyobb", [("nagy", "comp", "obb")], 50, ""),
                # A case form with a paradigm of its own only ends compounds.
                ("részben", [("rész", "case", "ben")], 9, "="),
                # Endings of the case block that make new words.
                ("házi", [("ház", "case", "i")], 0, None),
                # Roots that are no nouns, or too short, do not count.
                ("ebben", [("eb", "case", "ben")], 0, None),
                ("futva", [("fut", "case", "va")], 0, None),
                # Plurals of long nouns only end compounds; a short root says
                # too little (patak is no plural of pat).
                ("szabályok", [("szabály", "plural", "ok")], 12, "="),
                ("patak", [("pat", "plural", "ak")], 0, None)]:
            with self.subTest(word=word):
                self.assertEqual(expected,
                                 compounds.inflection_place(word, roots, own_forms, nouns))

    def test_plurals_of_alternating_stems_only_end_compounds(self):
        stems = {"er", "köv", "tav"}.__contains__
        for word, expected in [("erek", True), ("kövek", True), ("tavak", True),
                               ("erő", False), ("kövér", False), ("tavasz", False)]:
            with self.subTest(word=word):
                self.assertEqual(expected, compounds.alternating_plural(word, stems))
        # The first part of karakterekszámának as kar + akt + erek + számának.
        self.assertEqual("=", compounds.inflection_place("erek", [], 0, WORDS.__contains__,
                                                         plural_of_alternating_stem=True))


if __name__ == "__main__":
    unittest.main()
