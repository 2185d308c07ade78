"""The prose corpus keeps its conventions: the split by number, the files
that the README names as development text, and the shape of each file."""

import os
import re
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import prose_corpus  # noqa: E402

GENRES = {"news", "sport", "culture", "recipes", "travel", "health", "science",
          "government", "blogs", "reviews", "encyclopedic", "literature", "economy"}


class SplitTest(unittest.TestCase):
    def test_every_fourth_number_is_held_out(self):
        for name, held in [("prose/news/01", False), ("prose/news/03", False),
                           ("prose/news/04", True), ("prose/news/05", False),
                           ("prose/sport/08", True), ("prose/sport/12", True),
                           ("prose/sport/10", False), ("prose/news/13", False),
                           ("prose/news/16", True)]:
            self.assertEqual(prose_corpus.is_heldout(name), held, name)

    def test_reads_only_numbered_text_files(self):
        with tempfile.TemporaryDirectory() as d:
            os.mkdir(os.path.join(d, "news"))
            for f, body in [("01.txt", "egy"), ("04.txt", "négy"), ("notes.txt", "x"),
                            ("02.md", "y")]:
                with open(os.path.join(d, "news", f), "w", encoding="utf-8") as fh:
                    fh.write(body)
            with open(os.path.join(d, "README.md"), "w") as fh:
                fh.write("z")
            docs = prose_corpus.read_documents(d)
            self.assertEqual(docs, [("prose/news/01", "egy"), ("prose/news/04", "négy")])
            dev, held = prose_corpus.split_documents(docs)
            self.assertEqual([n for n, _ in dev], ["prose/news/01"])
            self.assertEqual([n for n, _ in held], ["prose/news/04"])
            self.assertEqual(prose_corpus.genre("prose/news/04"), "prose-news")


class CorpusTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.docs = prose_corpus.read_documents()

    def test_readme_lists_exactly_the_development_files(self):
        # Other work reads the development files by this list; a held-out
        # file in it, or a development file missing from it, is a fault.
        with open(os.path.join(prose_corpus.DIR, "README.md"), encoding="utf-8") as f:
            listed = re.findall(r"^    ([a-z]+/\d\d)\.txt$", f.read(), re.M)
        dev, _ = prose_corpus.split_documents(self.docs)
        self.assertEqual(sorted(listed), sorted(n[len("prose/"):] for n, _ in dev))

    def test_every_genre_has_development_and_held_out_documents(self):
        dev, held = prose_corpus.split_documents(self.docs)
        for docs in (dev, held):
            self.assertEqual({n.split("/")[1] for n, _ in docs}, GENRES)

    def test_genres_are_numbered_without_gaps(self):
        # A gap or a missing genre document shifts the one-in-four share of
        # held-out text that the per-genre figures rely on.
        numbers = {}
        for name, _ in self.docs:
            _, g, n = name.split("/")
            numbers.setdefault(g, []).append(int(n))
        for g, ns in numbers.items():
            self.assertEqual(sorted(ns), list(range(1, len(ns) + 1)), g)
            self.assertEqual(len(ns) % 4, 0, g)

    def test_documents_are_prose_of_the_agreed_length(self):
        for name, body in self.docs:
            words = len(body.split())
            self.assertTrue(250 <= words <= 400, "%s: %d words" % (name, words))
            self.assertNotIn("\r", body, name)


if __name__ == "__main__":
    unittest.main()
