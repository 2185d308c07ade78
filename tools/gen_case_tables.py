#!/usr/bin/env python3
"""Generates the built-in case tables and character charts of Lexorn.

Writes two files that are committed with the sources (the build never runs
this script):

  engine/case_tables_data.inc  the twelve 256-row case tables
  engine/charset_data.inc      the byte <-> code point charts of the same
                               twelve encodings

Where every row comes from:

  * The character of each byte is taken from Python's built-in codecs
    (iso8859_1 ... iso8859_10, koi8_r, cp1251). Those codecs are generated
    from the published mapping tables of the character sets (for KOI8-R the
    chart of RFC 1489, for ISO8859-7 the 2003 edition with the euro sign).
    A byte that the codec cannot decode has no character.
  * The case partners come from the simple, one-to-one mappings of the
    Unicode character database: UnicodeData.txt field 12 (upper case) and
    field 13 (lower case). Full, language-dependent case mappings are not
    used: capital I with dot above lower-cases to plain i.

Rule for a chart-based table: `upper` is the byte of the character's simple
upper-case mapping and `lower` the byte of its simple lower-case mapping,
each only when the mapped character is in the same chart; otherwise the byte
itself. `isUpper` is 1 exactly when `lower` differs from the byte. Two rows of
ISO8859-9 follow the Turkish pairs instead: I lower-cases to dotless i and i
upper-cases to capital I with dot above. The tables marked "ascii" give case
to the ASCII letters only, whatever their chart holds.

The charts (charset_data.inc) always use the real chart, also for the
encodings whose case table is ASCII-only.

Usage: tools/gen_case_tables.py [--unicode-data FILE] [--out-dir DIR]
(defaults: /usr/share/unicode/UnicodeData.txt, the engine/ directory next to
this script's tools/ directory). Re-running it on unchanged inputs produces
byte-identical files.
"""

import argparse
import os
import sys

# (name as the affix file writes it, Python codec, kind of case table)
ENCODINGS = [
    ("ISO8859-1", "iso8859_1", "chart"),
    ("ISO8859-2", "iso8859_2", "chart"),
    ("ISO8859-3", "iso8859_3", "chart"),
    ("ISO8859-4", "iso8859_4", "ascii"),
    ("ISO8859-5", "iso8859_5", "chart"),
    ("ISO8859-6", "iso8859_6", "chart"),
    ("ISO8859-7", "iso8859_7", "chart"),
    ("ISO8859-8", "iso8859_8", "chart"),
    ("ISO8859-9", "iso8859_9", "turkish"),
    ("ISO8859-10", "iso8859_10", "ascii"),
    ("KOI8-R", "koi8_r", "chart"),
    ("CP-1251", "cp1251", "ascii"),
]

NO_CHARACTER = 0xFFFFFFFF
# Room for the reverse list in engine/charset.h (Charset::moved).
MAX_MOVED = 128


def read_simple_case(path):
    """Maps code point -> (simple upper, simple lower), each or None."""
    mapping = {}
    with open(path, encoding="ascii") as data:
        for line in data:
            fields = line.rstrip("\n").split(";")
            if len(fields) < 15:
                continue
            code = int(fields[0], 16)
            upper = int(fields[12], 16) if fields[12] else None
            lower = int(fields[13], 16) if fields[13] else None
            if upper is not None or lower is not None:
                mapping[code] = (upper, lower)
    return mapping


def read_chart(codec):
    """List of 256 code points (None for a byte without a character)."""
    chart = []
    for byte in range(256):
        try:
            text = bytes([byte]).decode(codec)
        except UnicodeDecodeError:
            chart.append(None)
            continue
        if len(text) != 1:
            sys.exit("%s: byte 0x%02X decodes to %d characters" %
                     (codec, byte, len(text)))
        chart.append(ord(text))
    points = [c for c in chart if c is not None]
    if len(points) != len(set(points)):
        sys.exit("%s: a character appears at two bytes" % codec)
    return chart


def ascii_rows():
    rows = []
    for byte in range(256):
        lower = byte + 0x20 if 0x41 <= byte <= 0x5A else byte
        upper = byte - 0x20 if 0x61 <= byte <= 0x7A else byte
        rows.append((lower, upper))
    return rows


def chart_rows(chart, simple_case):
    byte_of = {c: b for b, c in enumerate(chart) if c is not None}
    rows = []
    for byte, char in enumerate(chart):
        lower = upper = byte
        if char is not None and char in simple_case:
            to_upper, to_lower = simple_case[char]
            if to_upper is not None and to_upper in byte_of:
                upper = byte_of[to_upper]
            if to_lower is not None and to_lower in byte_of:
                lower = byte_of[to_lower]
        rows.append((lower, upper))
    return rows


def turkish_rows(chart, simple_case):
    rows = chart_rows(chart, simple_case)
    byte_of = {c: b for b, c in enumerate(chart) if c is not None}
    dotless_i = byte_of[0x0131]
    dotted_capital_i = byte_of[0x0130]
    rows[0x49] = (dotless_i, rows[0x49][1])
    rows[0x69] = (rows[0x69][0], dotted_capital_i)
    return rows


def case_table_text(simple_case):
    out = ["// Generated by tools/gen_case_tables.py from the character charts",
           "// and UnicodeData.txt; do not edit. One entry per encoding:",
           "// {name, {{ {isUpper, lower, upper} x 256 }}}, eight rows a line.",
           ""]
    for name, codec, kind in ENCODINGS:
        chart = read_chart(codec)
        if kind == "ascii":
            rows = ascii_rows()
        elif kind == "turkish":
            rows = turkish_rows(chart, simple_case)
        else:
            rows = chart_rows(chart, simple_case)
        out.append('{"%s", {{  // %s' % (name, "ASCII letters only"
                                          if kind == "ascii" else "chart"))
        for start in range(0, 256, 8):
            cells = []
            for byte in range(start, start + 8):
                lower, upper = rows[byte]
                cells.append("{%d, 0x%02X, 0x%02X}" %
                             (1 if lower != byte else 0, lower, upper))
            out.append("    %s,  // 0x%02X" % (", ".join(cells), start))
        out.append("}}},")
    return "\n".join(out) + "\n"


def charset_text():
    out = ["// Generated by tools/gen_case_tables.py from the character charts;",
           "// do not edit. One entry per encoding: {name, code point of each",
           "// byte (0xFFFFFFFF: no character), eight a line; the bytes whose",
           "// code point differs from the byte value, as {code point, byte}",
           "// sorted by code point; their count}.",
           ""]
    for name, codec, _ in ENCODINGS:
        chart = read_chart(codec)
        out.append('{"%s",' % name)
        out.append("  {")
        for start in range(0, 256, 8):
            cells = ["0x%04X" % c if c is not None else "0x%08X" % NO_CHARACTER
                     for c in chart[start:start + 8]]
            out.append("    %s,  // 0x%02X" % (", ".join(cells), start))
        out.append("  },")
        moved = sorted((c, b) for b, c in enumerate(chart)
                       if c is not None and c != b)
        if len(moved) > MAX_MOVED:
            sys.exit("%s: more than %d bytes leave their own code point" %
                     (name, MAX_MOVED))
        out.append("  {")
        for start in range(0, len(moved), 6):
            cells = ["{0x%04X, 0x%02X}" % pair for pair in moved[start:start + 6]]
            out.append("    %s," % ", ".join(cells))
        out.append("  },")
        out.append("  %d}," % len(moved))
    return "\n".join(out) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--unicode-data",
                        default="/usr/share/unicode/UnicodeData.txt")
    parser.add_argument("--out-dir",
                        default=os.path.join(os.path.dirname(here), "engine"))
    args = parser.parse_args()

    simple_case = read_simple_case(args.unicode_data)
    files = {
        "case_tables_data.inc": case_table_text(simple_case),
        "charset_data.inc": charset_text(),
    }
    for file_name, text in files.items():
        with open(os.path.join(args.out_dir, file_name), "w",
                  encoding="ascii", newline="\n") as out:
            out.write(text)


if __name__ == "__main__":
    main()
