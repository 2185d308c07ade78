#!/usr/bin/env python3
"""Measures the dictionary with the real lexorn program on held-out text.

Usage: python3 tools/evaluate/evaluate.py --lexorn PATH [--cases N]
           [--show N] [--json FILE] [--documents heldout|dev] [--genre G]

Reports, on the documents that the dictionary build never reads:
  - false alarms per 1000 word tokens (every token that the program
    reports, counted at each occurrence), for each genre: the manuals
    (manual pages and message catalogues), the genres of everyday text and
    those of the everyday prose corpus (prose/, genres prefixed "prose-"),
    and for all everyday text and all prose together;
  - for misspellings made from accepted words of the manuals, of the
    everyday text and of the prose (see misspell.py): the detection rate,
    the rate at which the correct word is among the suggestions, and the
    rate at which it comes first;
  - the same rates for a table of real everyday misspellings
    (real_misspellings.py);
  - words per second on the text, misspellings per second, and the start-up
    time on an empty file.
"""

import argparse
import collections
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "dictgen"))
sys.path.insert(0, HERE)

import misspell  # noqa: E402
import prose_corpus  # noqa: E402
import real_misspellings  # noqa: E402
import sources  # noqa: E402
import text  # noqa: E402


# Held-out documents that are tables rather than prose: character charts
# (letter names in capitals) and keyboard layout names.
NOT_PROSE = ("man/man7/ascii", "man/man7/iso", "man/man7/latin",
             "mo/xkeyboard-config")


MANUALS = "manuals"
# All genres of the packaged text but the manuals, taken together.
EVERYDAY = "everyday"
# All genres of the prose corpus, taken together.
PROSE = "prose"
GROUPS = (MANUALS, EVERYDAY, PROSE)


def genre_of(name):
    if prose_corpus.is_prose(name):
        return prose_corpus.genre(name)
    return sources.genre(name)


def group_of(genre):
    """The total that a genre counts in."""
    if genre == MANUALS:
        return MANUALS
    return PROSE if genre.startswith(prose_corpus.GENRE_PREFIX) else EVERYDAY


def read_documents(which):
    """The documents of the packaged text and of the prose corpus, the
    development ones or the held-out ones, without the tables."""
    dev, held = sources.split_documents(sources.read_documents())
    prose_dev, prose_held = prose_corpus.split_documents(prose_corpus.read_documents())
    docs = dev + prose_dev if which == "dev" else held + prose_held
    return [(n, t) for n, t in docs if not n.startswith(NOT_PROSE)]


def foreign_test(hungarian_words):
    """Returns a test for tokens that are counted apart: single letters,
    all-capital abbreviations, words with letters outside the Hungarian
    alphabet or without a vowel (command names), and English words: those
    of the glosses of the Hungarian-English dictionary, with their -s, -ed
    and -ing forms, unless they are Hungarian words as well."""
    english = sources.read_gloss_words()

    def is_english(w):
        for suffix in ("", "s", "es", "ed", "d", "ing"):
            if w.endswith(suffix) and w[:len(w) - len(suffix)] in english:
                return True
        return False

    def test(word):
        low = word.lower()
        if len(word) < 2 or (word.isupper() and len(word) > 1):
            return True
        if any(ch not in text.HUNGARIAN_LETTERS and ch != "-" for ch in low):
            return True
        if not any(ch in text.LOWER_VOWELS for ch in low):
            return True
        return is_english(low) and low not in hungarian_words
    return test


def run(lexorn, path):
    """Runs the program on a file; returns ({word: [suggestions]}, seconds)."""
    start = time.perf_counter()
    proc = subprocess.run([lexorn, path], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, check=False)
    elapsed = time.perf_counter() - start
    if proc.returncode != 0:
        raise RuntimeError("lexorn failed: " + proc.stderr.decode("latin-1"))
    out = {}
    for line in proc.stdout.split(b"\n"):
        line = line.rstrip(b"\r")
        if not line:
            continue
        word, _, rest = line.partition(b"\t")
        sugg = [s for s in rest.split(b", ") if s]
        out[text.decode(word)] = [text.decode(s) for s in sugg]
    return out, elapsed


def write_file(path, lines):
    with open(path, "wb") as f:
        for line in lines:
            f.write(line + b"\n")


def batches_without_collisions(words):
    """Splits words into groups in which no two share the program's word
    hash: its seen-word memory would skip the second one."""
    groups = []
    for w in words:
        h = text.word_hash(text.encode(w))
        for g in groups:
            if h not in g[0]:
                g[0].add(h)
                g[1].append(w)
                break
        else:
            groups.append(({h}, [w]))
    return [g[1] for g in groups]


def startup_time(lexorn, tmp, runs=7):
    empty = os.path.join(tmp, "empty.txt")
    open(empty, "wb").close()
    times = []
    for _ in range(runs):
        _, t = run(lexorn, empty)
        times.append(t)
    return statistics.median(times)


def run_documents(lexorn, tmp, docs):
    """Runs the program once on all documents; returns the reported words
    with their suggestions and the seconds taken."""
    lines = []
    for _, body in docs:
        lines.extend(text.encode(body).split(b"\n"))
    path = os.path.join(tmp, "documents.txt")
    write_file(path, lines)
    return run(lexorn, path)


def document_tokens(body):
    return [text.decode(w) for w in text.driver_words(text.encode(body).split(b"\n"))]


def false_alarms(tokens, reported, is_foreign):
    """The false-alarm figures of one group of tokens."""
    counts = collections.Counter(t for t in tokens if t in reported)
    flagged = sum(counts.values())
    hu_tokens = [t for t in tokens if not is_foreign(t)]
    hu_flagged = sum(1 for t in hu_tokens if t in reported)
    accented = [t for t in tokens if any(ch in "áéíóöőúüű" for ch in t.lower())]
    accented_flagged = sum(1 for t in accented if t in reported)
    return {
        "accented_tokens": len(accented),
        "accented_flagged": accented_flagged,
        "accented_false_alarms_per_1000": 1000.0 * accented_flagged / max(1, len(accented)),
        "hungarian_tokens": len(hu_tokens),
        "hungarian_flagged": hu_flagged,
        "hungarian_false_alarms_per_1000": 1000.0 * hu_flagged / max(1, len(hu_tokens)),
        "tokens": len(tokens),
        "flagged_tokens": flagged,
        "false_alarms_per_1000": 1000.0 * flagged / max(1, len(tokens)),
        "distinct_flagged": len(counts),
        "top": counts.most_common(),
    }


def hungarian_words():
    """Lower-case attested forms and headwords."""
    words = {w.lower() for w in sources.read_attested_words(os.path.join(
        os.path.dirname(HERE), "dictgen", "cache"))}
    return words | {w.lower() for w in sources.read_headwords()}


def misspelling_cases(tokens, reported, count, seed):
    accepted = sorted({t for t in tokens if t not in reported and t.islower()
                       and t.isalpha() and len(t) >= 4})
    accepted_set = set(accepted)
    pairs = set()
    for a, b in zip(tokens, tokens[1:]):
        if a in accepted_set and b in accepted_set and misspell.wrongly_joined(a, b):
            pairs.add((a, b))
    real = hungarian_words() | set(tokens)
    return misspell.make_cases(accepted, pairs, count, seed,
                               lambda w: w in real or w in accepted_set)


def score_misspellings(lexorn, tmp, cases):
    results = {}
    elapsed = 0.0
    for i, batch in enumerate(batches_without_collisions([bad for _, bad, _ in cases])):
        path = os.path.join(tmp, "misspelt-%d.txt" % i)
        write_file(path, [text.encode(w) for w in batch])
        out, t = run(lexorn, path)
        elapsed += t
        for w in batch:
            results[w] = out.get(w)
    per_kind = collections.defaultdict(lambda: [0, 0, 0, 0])
    misses = []
    for kind, bad, good in cases:
        row = per_kind[kind]
        total = per_kind["all"]
        sugg = results[bad]
        for r in (row, total):
            r[0] += 1
        if sugg is None:
            misses.append((kind, bad, good, None))
            continue
        hit = good in sugg
        first = bool(sugg) and sugg[0] == good
        for r in (row, total):
            r[1] += 1
            r[2] += hit
            r[3] += first
        if not hit:
            misses.append((kind, bad, good, sugg[:5]))
    table = {k: {"cases": v[0], "detected": v[1] / v[0],
                 "correct_among": v[2] / max(1, v[1]),
                 "correct_first": v[3] / max(1, v[1])}
             for k, v in per_kind.items()}
    return table, misses, len(cases) / elapsed if elapsed else 0.0


def score_real_misspellings(lexorn, tmp):
    """Runs the table of real misspellings; returns per-kind rates and the
    misses."""
    cases = real_misspellings.CASES
    results = {}
    for i, batch in enumerate(batches_without_collisions([bad for _, bad, _ in cases])):
        path = os.path.join(tmp, "real-%d.txt" % i)
        write_file(path, [text.encode(w) for w in batch])
        out, _ = run(lexorn, path)
        for w in batch:
            results[w] = out.get(w)
    per_kind = collections.defaultdict(lambda: [0, 0, 0, 0])
    misses = []
    for kind, bad, good in cases:
        sugg = results[bad]
        for k in (kind, "all"):
            row = per_kind[k]
            row[0] += 1
            if sugg is not None:
                row[1] += 1
                row[2] += good in sugg
                row[3] += bool(sugg) and sugg[0] == good
        if sugg is None or good not in sugg:
            misses.append((kind, bad, good, None if sugg is None else sugg[:5]))
    table = {k: {"cases": v[0], "detected": v[1] / v[0],
                 "correct_among": v[2] / max(1, v[1]),
                 "correct_first": v[3] / max(1, v[1])}
             for k, v in per_kind.items()}
    return table, misses


def print_rates(title, table):
    print("%-18s %6s %9s %9s %9s" % (title, "cases", "detected", "among", "first"))
    for kind in sorted(table, key=lambda k: (k == "all", k)):
        r = table[kind]
        print("%-18s %6d %8.1f%% %8.1f%% %8.1f%%" % (
            kind, r["cases"], 100 * r["detected"], 100 * r["correct_among"],
            100 * r["correct_first"]))


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--lexorn", required=True, help="the lexorn program to measure")
    ap.add_argument("--cases", type=int, default=900,
                    help="number of misspellings for each of the manuals, the everyday text"
                    " and the prose")
    ap.add_argument("--seed", type=int, default=5)
    ap.add_argument("--show", type=int, default=30, help="flagged words and misses to list")
    ap.add_argument("--json", help="also write the figures to this file")
    ap.add_argument("--flagged", help="write every flagged word with its count and genres here")
    ap.add_argument("--documents", choices=("heldout", "held-out", "dev"), default="heldout",
                    help="the documents to measure (dev: those the build reads)")
    ap.add_argument("--genre", action="append",
                    help="measure only this genre (repeatable; 'everyday' for all packaged"
                    " text but the manuals, 'prose' for all of the prose corpus)")
    args = ap.parse_args(argv)

    docs = read_documents(args.documents)
    if args.genre:
        docs = [(n, t) for n, t in docs
                if genre_of(n) in args.genre or group_of(genre_of(n)) in args.genre]
    by_genre = collections.defaultdict(list)
    for n, t in docs:
        by_genre[genre_of(n)].append(t)
    genres = sorted(by_genre, key=lambda g: (GROUPS.index(group_of(g)), g))
    is_foreign = foreign_test(hungarian_words())
    with tempfile.TemporaryDirectory() as tmp:
        start = startup_time(args.lexorn, tmp)
        reported, elapsed = run_documents(args.lexorn, tmp, docs)
        tokens = {g: [t for body in by_genre[g] for t in document_tokens(body)]
                  for g in genres}
        groups = [x for x in GROUPS if any(group_of(g) == x for g in genres)]
        group_tokens = {x: [t for g in genres if group_of(g) == x for t in tokens[g]]
                        for x in groups}
        fa = {g: false_alarms(tokens[g], reported, is_foreign) for g in genres}
        for x in groups:
            if x != MANUALS:
                fa[x] = false_alarms(group_tokens[x], reported, is_foreign)
        synthetic, misses, per_second = {}, {}, 0.0
        for g in groups:
            cases = misspelling_cases(group_tokens[g], reported, args.cases, args.seed)
            synthetic[g], misses[g], per_second = score_misspellings(args.lexorn, tmp, cases)
        real, real_misses = score_real_misspellings(args.lexorn, tmp)

    all_tokens = sum(len(v) for v in tokens.values())
    print("%s documents: %d, word tokens: %d" % (
        "development" if args.documents == "dev" else "held-out", len(docs), all_tokens))
    print("start-up on an empty file: %.3f s" % start)
    print("words per second: %.0f" % (all_tokens / elapsed))
    print("misspellings per second (with suggestions): %.1f" % per_second)
    print("\nfalse alarms per 1000 tokens (all tokens; Hungarian tokens only, without"
          " single letters,\nabbreviations, command names and English words;"
          " tokens with an accented letter):")
    print("%-22s %5s %8s %7s %7s %9s" % ("genre", "docs", "tokens", "all", "Hung.", "accented"))
    # Each group's genres, then its total line.
    rows = []
    for x in groups:
        rows += [g for g in genres if group_of(g) == x] + ([x] if x != MANUALS else [])
    for g in rows:
        r = fa[g]
        ndocs = len(by_genre[g]) if g in by_genre else sum(
            len(by_genre[y]) for y in genres if group_of(y) == g)
        print("%-22s %5d %8d %7.1f %7.1f %9.1f" % (
            g, ndocs, r["tokens"], r["false_alarms_per_1000"],
            r["hungarian_false_alarms_per_1000"], r["accented_false_alarms_per_1000"]))
    for g in groups:
        print()
        print_rates("misspelt (%s)" % g, synthetic[g])
    print()
    print_rates("real misspellings", real)
    if args.show:
        for g in genres:
            print("\nmost frequent flagged words (%s):" % g)
            print(", ".join("%s (%d)" % wc for wc in fa[g]["top"][:args.show]))
        for g in groups:
            print("\nmisses of the made misspellings (%s; kind, misspelling, correct,"
                  " suggestions):" % g)
            for m in misses[g][:args.show]:
                print("  %s: %s -> %s  %s" % m)
        print("\nreal misspellings missed or without the correct suggestion:")
        for m in real_misses:
            print("  %s: %s -> %s  %s" % m)
    if args.flagged:
        with open(args.flagged, "w", encoding="utf-8") as f:
            total = collections.Counter()
            per = collections.defaultdict(collections.Counter)
            for g in genres:
                for w, n in fa[g]["top"]:
                    total[w] += n
                    per[w][g] = n
            for w, n in total.most_common():
                f.write("%d\t%s\t%s\t%s\t%s\n" % (
                    n, w, ",".join("%s:%d" % gc for gc in sorted(per[w].items())),
                    "foreign" if is_foreign(w) else "", ", ".join(reported[w][:5])))
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump({"startup_seconds": start,
                       "false_alarms": {g: {k: v for k, v in r.items() if k != "top"}
                                        for g, r in fa.items()},
                       "misspellings": synthetic, "real_misspellings": real},
                      f, indent=1, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
