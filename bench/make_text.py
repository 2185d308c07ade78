#!/usr/bin/env python3
"""Writes a deterministic pseudo-text for throughput measurements.

Words are drawn from a word list (hu.dic format, ISO 8859-2) with a fixed
seed; a share of them is misspelt by one edit so that the run also pays for
suggestions. Usage: make_text.py hu.dic WORDS MISSPELT_PERCENT > text.txt
"""
import random
import sys


def main():
    dic, count, percent = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
    with open(dic, "rb") as f:
        lines = f.read().split(b"\n")[1:]
    words = [l.split(b"/")[0] for l in lines if l and not l.startswith(b"/")]
    words = [w for w in words if w.isalpha() or all(b >= 0x80 or chr(b).isalpha() for b in w)]
    rng = random.Random(20261215)
    letters = b"aeiouklmnrst\xe1\xe9\xf6\xfc"
    out = sys.stdout.buffer
    line = []
    for i in range(count):
        w = bytearray(rng.choice(words))
        if rng.random() * 100 < percent and len(w) > 2:
            p = rng.randrange(len(w))
            kind = rng.randrange(3)
            if kind == 0:
                del w[p]
            elif kind == 1:
                w[p] = rng.choice(letters)
            else:
                w.insert(p, rng.choice(letters))
        line.append(bytes(w))
        if len(line) == 12:
            out.write(b" ".join(line) + b".\n")
            line = []
    if line:
        out.write(b" ".join(line) + b".\n")


if __name__ == "__main__":
    main()
