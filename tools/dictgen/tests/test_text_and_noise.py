"""Word cutting as the checker's driver does it, its word hash, the noise
filters for the attested list, and the misspellings of the evaluation."""

import os
import random
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, os.path.join(TOOLS, "evaluate"))

import clean  # noqa: E402
import misspell  # noqa: E402
import sources  # noqa: E402
import text  # noqa: E402


class DriverWordsTest(unittest.TestCase):
    def test_cutting(self):
        for lines, words in [
                ([b"alma, k\xf6rte."], [b"alma", b"k\xf6rte"]),
                ([b"alma-", b"fa"], [b"alma-fa"]),             # joined across lines
                ([b"alma- 1990 fa"], [b"alma-fa"]),            # digits skipped
                ([b"alma- k\xf6rte- fa"], [b"k\xf6rte-fa"]),   # earlier one dropped
                ([b"-fa fa-"], []),                            # never looked up
                ([b"don't e-mail"], [b"don", b"t", b"e-mail"]),
                ([b"a\x84b\x94c"], [b"a", b"b", b"c"]),        # 1250 quotes
        ]:
            with self.subTest(lines=lines):
                self.assertEqual(words, list(text.driver_words(lines)))

    def test_word_hash(self):
        self.assertEqual(0, text.word_hash(b""))
        self.assertEqual(0x61626364, text.word_hash(b"abcd"))
        self.assertEqual(0x2C4C6CE9, text.word_hash(b"abcde"))
        self.assertEqual(0xFFFFFFE9, text.word_hash(b"a\xe9"))
        # A high byte among the first four wipes out what came before it.
        self.assertEqual(text.word_hash(text.encode("kész")),
                         text.word_hash(text.encode("rész")))


class NoiseFilterTest(unittest.TestCase):
    def test_wellformed(self):
        for word, ok in [("alma", True), ("e-mail", True), ("Budapest", True),
                         ("alma1", False), ("-alma", False), ("al--ma", False),
                         ("ĉapelo", False), ("a" * 100, False)]:
            with self.subTest(word=word):
                self.assertEqual(ok, clean.is_wellformed(word))

    def test_foreign_spelling(self):
        for word, foreign in [("window", True), ("thing", True), ("boy", True),
                              ("hogy", False), ("folyó", False), ("beesik", False),
                              ("kutya", False)]:
            with self.subTest(word=word):
                self.assertEqual(foreign, clean.looks_foreign(word))

    def test_case_copies(self):
        words = ["alma", "Alma", "ALMA", "Budapest", "BUDAPEST", "USB",
                 "SZINESZ"]
        self.assertEqual(["alma", "Budapest", "USB"], clean.drop_case_copies(words))

    def test_unaccented_copies(self):
        words = ["fürdőszobába", "furdoszobaba", "fürdoszobába", "kerek", "kerék"]
        # Two or more missing accents make a copy; one may be a real word.
        self.assertEqual(["fürdőszobába", "fürdoszobába", "kerek", "kerék"],
                         clean.drop_unaccented_copies(words))
        self.assertIn("furdoszobaba", clean.drop_unaccented_copies(
            words, protected={"furdoszobaba"}))

    def test_message_catalogue_text(self):
        self.assertEqual("Nem található:  \n fájl",
                         sources.message_to_text("Nem _található: %s\\n &fájl"))

    def test_manual_page_prose(self):
        page = "\n".join([
            '.\\" comment', ".TH X 1", ".SH LEÍRÁS",
            "A \\fBls\\fR kiírja a \\fIFÁJL\\fR nevét\\-t.",
            ".nf", "kód sor", ".fi", ".B --help", "vége"])
        self.assertEqual("LEÍRÁS\nA   kiírja a FÁJL nevét-t.\nvége",
                         sources.roff_to_text(page))

    def test_heldout_split_is_stable(self):
        names = ["man/man1/ls.1.gz", "mo/apt.mo", "mo/tar.mo", "man/man1/df.1.gz"]
        self.assertEqual([sources.is_heldout(n) for n in names],
                         [sources.is_heldout(n) for n in names])
        self.assertTrue(sources.is_heldout("mo/apt.mo"))


class MisspellTest(unittest.TestCase):
    def test_each_kind_changes_the_word_as_named(self):
        rng = random.Random(1)
        checks = {
            "accent": lambda good, bad: clean.deaccent(bad) == clean.deaccent(good)
            and len(bad) == len(good),
            "vowel-length": lambda good, bad: len(bad) == len(good),
            "consonant-length": lambda good, bad: abs(len(bad) - len(good)) == 1,
            "j-ly": lambda good, bad: bad.replace("ly", "j") == good.replace("ly", "j"),
            "swap": lambda good, bad: sorted(bad) == sorted(good),
            "drop": lambda good, bad: len(bad) == len(good) - 1,
            "double": lambda good, bad: len(bad) == len(good) + 1,
            "neighbour-key": lambda good, bad: len(bad) == len(good),
        }
        for kind, check in checks.items():
            for word in ("kijelölés", "lejátszó", "helyesírás"):
                bad = misspell.misspell(word, kind, rng)
                with self.subTest(kind=kind, word=word, bad=bad):
                    self.assertIsNotNone(bad)
                    self.assertNotEqual(word, bad)
                    self.assertTrue(check(word, bad))

    def test_digraphs_double_as_a_whole(self):
        rng = random.Random(3)
        outs = {misspell.consonant_length("rész", rng) for _ in range(40)}
        self.assertIn("réssz", outs)
        self.assertNotIn("rész" + "z", outs)

    def test_cases_leave_out_real_words(self):
        cases = misspell.make_cases(["kerék"], [("nem", "tudom")], 10, 2,
                                    lambda w: w in {"kerek", "kerékk"})
        bads = [bad for _, bad, _ in cases]
        self.assertNotIn("kerek", bads)
        self.assertIn("nemtudom", bads)
        self.assertEqual(len(bads), len(set(bads)))


if __name__ == "__main__":
    unittest.main()
