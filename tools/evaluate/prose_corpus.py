"""The everyday prose corpus of tools/evaluate/prose/ (see its README):
documents named GENRE/NN.txt, of which every fourth by number is held out.

Only the evaluation reads these files; the dictionary build does not.
"""

import os

DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "prose")
# Document names start with this; their genres with GENRE_PREFIX.
NAME_PREFIX = "prose/"
GENRE_PREFIX = "prose-"


def is_heldout(name):
    """True for prose/GENRE/04, /08, /12, ...: every fourth document of a genre."""
    return int(name.rsplit("/", 1)[1]) % 4 == 0


def is_prose(name):
    return name.startswith(NAME_PREFIX)


def genre(name):
    """prose/news/03 -> prose-news."""
    return GENRE_PREFIX + name.split("/")[1]


def read_documents(directory=DIR):
    """Returns [(name, text)] for every GENRE/NN.txt, sorted by name; the
    name is prose/GENRE/NN."""
    docs = []
    for g in sorted(os.listdir(directory)):
        sub = os.path.join(directory, g)
        if not os.path.isdir(sub):
            continue
        for f in sorted(os.listdir(sub)):
            stem, ext = os.path.splitext(f)
            if ext != ".txt" or not stem.isdigit():
                continue
            with open(os.path.join(sub, f), encoding="utf-8") as fh:
                docs.append((NAME_PREFIX + g + "/" + stem, fh.read()))
    return docs


def split_documents(docs):
    """(development, held-out) documents."""
    return ([d for d in docs if not is_heldout(d[0])],
            [d for d in docs if is_heldout(d[0])])
