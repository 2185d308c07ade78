"""The foreign vocabulary: the English forms it makes, and what the build
gives its words."""

import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import analyser  # noqa: E402
import build  # noqa: E402
import flags  # noqa: E402
import foreign_vocabulary as fv  # noqa: E402

REGISTRY = flags.Registry()


class EnglishFormsTest(unittest.TestCase):
    def test_verb_forms(self):
        for entry, expected in [
                ("configure", ["configure", "configures", "configured", "configuring"]),
                ("free", ["free", "frees", "freed", "freeing"]),
                ("copy", ["copy", "copies", "copied", "copying"]),
                ("commit+", ["commit", "commits", "committed", "committing"]),
                ("fetch", ["fetch", "fetches", "fetched", "fetching"]),
                ("play", ["play", "plays", "played", "playing"])]:
            with self.subTest(entry=entry):
                self.assertEqual(expected, fv._verb_forms(entry))

    def test_plural(self):
        for word, plural in [("directory", "directories"), ("key", "keys"),
                             ("box", "boxes"), ("patch", "patches"),
                             ("file", "files")]:
            with self.subTest(word=word):
                self.assertEqual(plural, fv._plural(word))

    def test_every_word_reaches_the_checker(self):
        # The checker cuts words at full stops, underscores and slashes and
        # skips those with digits, and the word list is ISO 8859-2 (no ñ or
        # ø): such a list word could never match.
        def reaches(w):
            try:
                w.encode("iso8859-2")
            except UnicodeEncodeError:
                return False
            return re.fullmatch(r"[^\W\d_]+(-[^\W\d_]+)*", w.replace("+", "a"))
        names = fv.HUNGARIAN_GIVEN_NAMES + fv.HUNGARIAN_SURNAMES
        bad = [w for w in fv.all_words() + names if not reaches(w)]
        self.assertEqual([], bad)


class ForeignEntriesTest(unittest.TestCase):
    def setUp(self):
        fl = REGISTRY.flag_of
        self.entries = {"levél": fl["case-F"] + fl["acc-e"], "érik": "",
                        "most": "", "fájl": fl["case-B"] + flags.COMPOUND_FLAG}
        self.skipped = build.foreign_entries(REGISTRY, self.entries, log=lambda *_: None)

    def test_flags(self):
        for word, present, absent in [
                ("mkdir", "~_=", "Y"),   # starts and ends words (mkdirhívás)
                ("tail", "~_", "=Y"),     # one slip from tál: no last part
                ("directories", "~", "Y"),
                ("Ubuntu", "~Y", ""),     # names start compounds (Ubuntu-rendszer)
                ("PATH", "~Y", ""),
                ("most", "~", "")]:       # a Hungarian word too: kept
            with self.subTest(word=word):
                for f in present:
                    self.assertIn(f, self.entries[word])
                for f in absent:
                    self.assertNotIn(f, self.entries[word])
        an = analyser.Analyser(REGISTRY.rules, self.entries, build.FORBIDDEN_FLAG)
        for word in ("mkdir-rel", "Ubuntu-n", "coreutils-ban", "timestamp-et",
                     "hyperlinkekhez", "timestampet"):
            with self.subTest(word=word):
                self.assertTrue(an.derives(word))
        # Only nouns read as written take the endings directly.
        for word in ("mkdirrel", "cacheben", "directoryk"):
            with self.subTest(word=word):
                self.assertFalse(an.derives(word))

    def test_slips_of_hungarian_words_are_left_out(self):
        # level is levél without its accent.
        self.assertIn("level", self.skipped)
        self.assertNotIn("level", self.entries)
        self.assertNotIn("mkdir", self.skipped)
        # A name matches only capitalised text: Erik stays although érik is
        # a word.
        self.assertNotIn("Erik", self.skipped)
        self.assertIn(flags.HYPHENATED_FLAG, self.entries["Erik"])


class HungarianNamesTest(unittest.TestCase):
    def test_names_take_the_endings_of_their_shape(self):
        fl = REGISTRY.flag_of
        entries = {"szabó": fl["case-B"] + fl["acc-t"]}
        build.hungarian_name_entries(REGISTRY, entries)
        # The lower-case lemma already serves the capitalised name.
        self.assertNotIn("Szabó", entries)
        an = analyser.Analyser(REGISTRY.rules, entries, build.FORBIDDEN_FLAG)
        for word, accepted in [
                ("Péternek", True), ("Pétert", True), ("Annának", True),
                ("Ágnessel", True), ("Kovácsot", True), ("Kovácsnál", True),
                ("Horváthtal", True), ("Horváthot", True), ("Némethtel", True),
                ("Ráczcal", True), ("Ráczot", True),
                ("Kovácst", False), ("Péter-nek", False)]:
            with self.subTest(word=word):
                self.assertEqual(accepted, an.derives(word))


if __name__ == "__main__":
    unittest.main()
