"""Everyday Hungarian prose from the translations of games and educational
programs: descriptions of everyday objects, stories, encyclopedic
paragraphs and instructions for general users.

Each source is cut into documents of about DOCUMENT_WORDS words, named
"text/SOURCE/NNN", so that the held-out split by name hash sets aside a
fifth of every source. Only messages of MIN_WORDS words or more are kept:
the shorter ones are labels of the programs' interfaces, not prose.
"""

import glob
import html
import re
import struct

DOCUMENT_WORDS = 300
MIN_WORDS = 5

_WESNOTH = "/usr/share/games/wesnoth/1.16/locale/hu/LC_MESSAGES/"
_WIDELANDS = "/usr/share/games/widelands/data/locale/hu/LC_MESSAGES/"

# (source, genre, Debian package, kind of file, path), in a fixed order.
SOURCES = [
    ("cataclysm", "descriptions", "cataclysm-dda-data", "mo",
     "/usr/share/locale/hu/LC_MESSAGES/cataclysm-dda.mo"),
    ("wesnoth-units", "narrative", "wesnoth-1.16-data", "mo",
     _WESNOTH + "wesnoth-units.mo"),
    ("wesnoth-multiplayer", "narrative", "wesnoth-1.16-data", "mo",
     _WESNOTH + "wesnoth-multiplayer.mo"),
    ("wesnoth-tutorial", "narrative", "wesnoth-1.16-data", "mo",
     _WESNOTH + "wesnoth-tutorial.mo"),
    ("wesnoth-anl", "narrative", "wesnoth-1.16-data", "mo",
     _WESNOTH + "wesnoth-anl.mo"),
    ("wesnoth-help", "instructions", "wesnoth-1.16-data", "mo",
     _WESNOTH + "wesnoth-help.mo"),
    ("wesnoth", "instructions", "wesnoth-1.16-data", "mo",
     _WESNOTH + "wesnoth.mo"),
    ("wesnoth-lib", "instructions", "wesnoth-1.16-data", "mo",
     _WESNOTH + "wesnoth-lib.mo"),
    ("wesnoth-manual", "instructions", "wesnoth-1.16-data", "html",
     "/usr/share/doc/wesnoth-1.16-data/manual.hu.html"),
    ("klavaro", "instructions", "klavaro", "mo",
     "/usr/share/locale/hu/LC_MESSAGES/klavaro.mo"),
    ("klavaro-paragraphs", "encyclopedic", "klavaro", "paragraphs",
     "/usr/share/klavaro/hu.paragraphs"),
    ("gcompris", "educational", "gcompris-qt-data", "qm",
     "/usr/share/gcompris-qt/translations/gcompris_hu.qm"),
    ("gcompris-explore", "encyclopedic", "gcompris-qt-data", "qm",
     "/usr/share/gcompris-qt/translations/gcompris_hu.qm"),
    ("stellarium", "encyclopedic", "stellarium-data", "pages",
     "/usr/share/stellarium/*/*/description.hu.utf8"),
    # The strategy game's campaign stories (scenario_atl01 ... fri04, not
    # the dummy scenario), map and multiplayer stories, tutorials and tips,
    # and the tribes' encyclopedia. Its interface catalogues (widelands,
    # tribes, world, editor, console) are labels and notices, not prose.
    ("widelands-campaigns", "narrative", "widelands-data", "catalogues",
     _WIDELANDS + "scenario_???0?.wmf.mo"),
    ("widelands-maps", "narrative", "widelands-data", "catalogues",
     _WIDELANDS + "map*.mo"),
    ("widelands-multiplayer", "narrative", "widelands-data", "catalogues",
     _WIDELANDS + "mp_scenario_*.wmf.mo"),
    ("widelands-tutorials", "instructions", "widelands-data", "catalogues",
     _WIDELANDS + "scenario_tutorial*.wmf.mo"),
    ("widelands-training", "instructions", "widelands-data", "catalogues",
     _WIDELANDS + "training_wheels.mo"),
    ("widelands-tips", "instructions", "widelands-data", "catalogues",
     _WIDELANDS + "texts.mo"),
    ("widelands-encyclopedia", "encyclopedic", "widelands-data", "catalogues",
     _WIDELANDS + "tribes_encyclopedia.mo"),
]

GENRE_OF_SOURCE = {s[0]: s[1] for s in SOURCES}

# The Qt catalogue of the educational program holds, in the contexts of its
# explore activities (board1, board2, ...), short encyclopedic articles on
# animals, monuments and places; the other contexts instruct children.
_EXPLORE_CONTEXT = re.compile(r"board\d+$")


def _qm_context_wanted(source, context):
    explore = bool(_EXPLORE_CONTEXT.match(context))
    return explore == (source == "gcompris-explore")


_QM_MAGIC = bytes.fromhex("3CB86418CAEF9C95CD211CBF60A1BDDD")
_QM_MESSAGES = 0x69
_QM_END, _QM_TRANSLATION, _QM_OBSOLETE1, _QM_OBSOLETE2 = 1, 3, 5, 9
_QM_CONTEXT = 7


def read_qm(data):
    """Returns (context, translation) for the messages of a compiled Qt
    catalogue, in file order."""
    if data[:16] != _QM_MAGIC:
        raise ValueError("not a Qt catalogue")
    out = []
    pos = 16
    while pos + 5 <= len(data):
        tag = data[pos]
        (size,) = struct.unpack(">I", data[pos + 1:pos + 5])
        pos += 5
        if tag == _QM_MESSAGES:
            p, end = pos, pos + size
            context, texts = "", []
            while p < end:
                item = data[p]
                p += 1
                if item == _QM_END:
                    out.extend((context, t) for t in texts if t)
                    context, texts = "", []
                    continue
                if item in (_QM_OBSOLETE1, _QM_OBSOLETE2):
                    continue
                (length,) = struct.unpack(">I", data[p:p + 4])
                p += 4
                if length == 0xFFFFFFFF:  # a null string
                    continue
                if item == _QM_TRANSLATION:
                    texts.append(data[p:p + length].decode("utf-16-be", "replace"))
                elif item == _QM_CONTEXT:
                    context = data[p:p + length].decode("utf-8", "replace")
                p += length
        pos += size
    return out


_TAG = re.compile(r"<[^>]*>")
_BLOCK = re.compile(r"</?(p|div|h\d|li|br|tr|td|dt|dd|title)\b[^>]*>", re.I)
_SCRIPT = re.compile(r"<(script|style)\b.*?</\1>", re.I | re.S)


# Sections of the articles that list sources, authors and thanks: titles
# and names rather than prose.
_APPARATUS = re.compile(
    r"<h[1-6][^>]*>[^<]*(hivatkozás|forrás|szerző|köszönet|irodalom|olvasnivaló)"
    r".*?(?=<h[1-6]|$)", re.I | re.S)


def html_to_text(source):
    """Keeps the text of a page, one block per line."""
    source = _APPARATUS.sub(" ", source)
    source = _SCRIPT.sub(" ", source)
    source = re.sub(r"\s+", " ", source)
    source = _BLOCK.sub("\n", source)
    source = _TAG.sub("", source)
    return html.unescape(source)


# Markup of the game catalogues: links and emphasis whose shown text an
# ending may follow (<ref>dst='..racehuman' text='emberek'</ref>ből), other
# tags, variables with dotted paths ($player.gold|), and bracketed
# placeholders ([color]).
_TARGET = re.compile(r"\s*\bdst='[^']*'\s*")
_SHOWN_TEXT = re.compile(r"\btext='([^']*)'\s*")
_INLINE_TAG = re.compile(r"</?(ref|bold|italic|b|i|u|span|big|small)\b[^>]*>")
_VARIABLE = re.compile(r"\$[\w.|\[\]]+")
_BRACKETS = re.compile(r"\[[^\]\s]*\]")


def clean_message(msg, message_to_text):
    msg = _TARGET.sub("", msg)
    msg = _SHOWN_TEXT.sub(r"\1", msg)
    msg = _INLINE_TAG.sub("", msg)
    msg = _TAG.sub(" ", msg)
    msg = _VARIABLE.sub(" ", msg)
    msg = _BRACKETS.sub(" ", msg)
    return message_to_text(msg)


def chunk(name, paragraphs):
    """Cuts paragraphs into documents of about DOCUMENT_WORDS words."""
    docs, current, words = [], [], 0
    for par in paragraphs:
        current.append(par)
        words += len(par.split())
        if words >= DOCUMENT_WORDS:
            docs.append(current)
            current, words = [], 0
    if current:
        docs.append(current)
    return [("text/%s/%03d" % (name, i), "\n".join(d))
            for i, d in enumerate(docs)]


def read_source(name, kind, path, read_mo, message_to_text):
    """Returns the prose paragraphs of one source file."""
    if kind == "mo":
        msgs = read_mo(path)
    elif kind == "catalogues":
        msgs = [m for f in sorted(glob.glob(path)) for m in read_mo(f)]
    elif kind == "qm":
        with open(path, "rb") as f:
            msgs = [t for c, t in read_qm(f.read()) if _qm_context_wanted(name, c)]
    elif kind == "pages":
        msgs = []
        for page in sorted(glob.glob(path)):
            with open(page, encoding="utf-8-sig", errors="replace") as f:
                msgs.extend(html_to_text(f.read()).split("\n"))
    else:
        with open(path, encoding="utf-8", errors="replace") as f:
            raw = f.read()
        if kind == "html":
            raw = html_to_text(raw)
        msgs = re.split(r"\n\s*\n" if kind == "paragraphs" else r"\n", raw)
    out = []
    for msg in msgs:
        if kind == "catalogues":
            msg = _NUMBERED.sub(" ", msg)
        msg = clean_message(msg, message_to_text) if kind in ("mo", "qm", "catalogues") else msg
        msg = " ".join(msg.split())
        if len(msg.split()) < MIN_WORDS or is_name_list(msg):
            continue
        if kind == "catalogues" and (len(_WORD.findall(msg)) < MIN_WORDS
                                     or is_foreign(msg)):
            continue
        out.append(msg)
    return out


# Numbered placeholders of catalogues that fill in values by position
# (%1, %1%, %2$s); a closing % left behind would read as a format directive
# and take the next word's first letter with it.
_NUMBERED = re.compile(r"%\d+(%|\$[a-z])?")
_WORD = re.compile(r"[^\W\d_]+")
# Unaccented words of which a Hungarian sentence without accented letters
# nearly always has one.
_COMMON_WORDS = frozenset(
    "a az egy nem hogy is van meg el ki be fel le ha mi ez azt ne csak "
    "mint te ti vagy volt lesz kell sem se".split())
_ACCENTED = re.compile("[áéíóöőúüű]", re.I)


def is_foreign(msg):
    """A message without accented letters in which fewer than one word in
    four is a common Hungarian word is in another language (the Latin
    sayings of a game's lore: "Ave Caesar! Morituri te salutant!")."""
    if _ACCENTED.search(msg):
        return False
    words = _WORD.findall(msg)
    return 4 * sum(w.lower() in _COMMON_WORDS for w in words) < len(words)


def is_name_list(msg):
    """The name generators of the games are lists of made-up names with
    commas and no blanks (Aban,Abbas,Gadé Ihn,...)."""
    return msg.count(",") >= 2 * len(msg.split())


def read_documents(read_mo, message_to_text):
    """Returns [(name, text)] for the everyday sources."""
    docs = []
    for name, _, package, kind, path in SOURCES:
        if not glob.glob(path):
            raise FileNotFoundError(
                path + " is missing; install " + package +
                " (data/README.md lists the packages)")
        docs.extend(chunk(name, read_source(name, kind, path, read_mo,
                                            message_to_text)))
    return docs


def genre(name):
    """The genre of a document by its name; the manual pages and message
    catalogues of system programs are "manuals"."""
    if name.startswith("text/"):
        return GENRE_OF_SOURCE[name.split("/")[1]]
    return "manuals"
