#!/usr/bin/env python3
"""Regenerates data/hu.aff and data/hu.dic from the Debian sources.

Usage: python3 tools/dictgen/build.py [--out DIR] [--cache DIR]

The output is byte-identical on every run for the same sources.
"""

import argparse
import collections
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import aff_settings  # noqa: E402
import clean  # noqa: E402
import sources  # noqa: E402
import text  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))


def corpus_counts(docs):
    """Word and letter frequencies of the development documents."""
    words = collections.Counter()
    letters = collections.Counter()
    for _, body in docs:
        for w in text.driver_words(text.encode(body).split(b"\n")):
            u = text.decode(w)
            words[u] += 1
            for ch in u.lower():
                letters[ch] += 1
    return words, letters


def write_latin2(path, lines):
    data = "".join(line + "\n" for line in lines).encode(text.ENCODING)
    with open(path, "wb") as f:
        f.write(data)


def dic_lines(entries):
    """entries: {word: flags}. A count line, then the entries sorted by
    their 8-bit bytes."""
    rows = []
    for word, flags in entries.items():
        rows.append(word + ("/" + flags if flags else ""))
    rows.sort(key=lambda r: r.encode(text.ENCODING))
    for r in rows:
        assert len(r.encode(text.ENCODING)) <= 255, r
    return [str(len(rows))] + rows


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", default=os.path.join(REPO, "data"))
    ap.add_argument("--cache", default=os.path.join(HERE, "cache"))
    args = ap.parse_args(argv)

    docs = sources.read_documents()
    dev, _ = sources.split_documents(docs)
    corpus_words, letters = corpus_counts(dev)
    headwords = sources.read_headwords()
    attested = sources.read_attested_words(args.cache)

    protected = frozenset(w for w in headwords) | frozenset(
        w for w, n in corpus_words.items() if n >= 2)
    words = clean.clean_attested(attested, protected)
    entries = {w: "" for w in words}

    aff = aff_settings.header_lines(letters)
    os.makedirs(args.out, exist_ok=True)
    write_latin2(os.path.join(args.out, "hu.aff"), aff)
    write_latin2(os.path.join(args.out, "hu.dic"), dic_lines(entries))
    print("hu.dic: %d entries" % len(entries))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
