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
        # skips those with digits: such a list word could never match.
        bad = [w for w in fv.all_words()
               if not re.fullmatch(r"[A-Za-z+]+(-[A-Za-z+]+)*", w)]
        self.assertEqual([], bad)


class ForeignEntriesTest(unittest.TestCase):
    def setUp(self):
        fl = REGISTRY.flag_of
        self.entries = {"levél": fl["case-F"] + fl["acc-e"],
                        "most": "", "fájl": fl["case-B"] + flags.COMPOUND_FLAG}
        self.skipped = build.foreign_entries(REGISTRY, self.entries, log=lambda *_: None)

    def test_flags(self):
        for word, present, absent in [
                ("mkdir", "~", "Y"),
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
        for word in ("mkdir-rel", "Ubuntu-n", "coreutils-ban", "timestamp-et"):
            with self.subTest(word=word):
                self.assertTrue(an.derives(word))

    def test_slips_of_hungarian_words_are_left_out(self):
        # level is levél without its accent.
        self.assertIn("level", self.skipped)
        self.assertNotIn("level", self.entries)
        self.assertNotIn("mkdir", self.skipped)


if __name__ == "__main__":
    unittest.main()
