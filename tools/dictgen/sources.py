"""Reads the raw sources of the dictionary build.

Every reader returns plain Python data in a deterministic order, so that the
build produces the same files on every run. Text is returned as Unicode
strings; the conversion to ISO8859-2 happens when the files are written.

Sources (Debian packages):
  tesseract-ocr-hun        word list of web text (lstm word dawg)
  dict-freedict-hun-eng    Hungarian headwords with English glosses
  manpages-hu              running text (manual pages)
  Hungarian message catalogues under /usr/share/locale/hu/LC_MESSAGES
  everyday prose of games and educational programs (everyday.py)
"""

import gzip
import hashlib
import os
import re
import struct
import subprocess

import everyday

TESSDATA_GLOB_DIRS = [
    "/usr/share/tesseract-ocr/5/tessdata",
    "/usr/share/tesseract-ocr/4.00/tessdata",
]
FREEDICT_DIR = "/usr/share/dictd"
MAN_DIR = "/usr/share/man/hu"
LOCALE_DIR = "/usr/share/locale/hu/LC_MESSAGES"

# The message catalogues read, a fixed list so that other installed packages
# do not change the output. Left out: the desktop-toolkit translations (by
# the project's source policy) and the ISO code lists (names, not text).
CATALOGUES = [
    "Linux-PAM", "PackageKit", "adduser", "appstream", "apt", "avahi", "bash",
    "coreutils", "diffutils", "dpkg", "e2fsprogs", "findutils",
    "gettext-runtime", "gnupg2", "gprof", "grep", "gstreamer-1.0",
    "libapt-pkg6.0", "libc", "libidn2", "man-db-gnulib", "mc", "polkit-1",
    "psmisc", "python-apt", "sed", "shadow", "shared-mime-info",
    "software-properties", "systemd", "tar", "util-linux", "wget-gnulib",
    "wget", "xdg-user-dirs", "xkeyboard-config", "xz",
]
# The packages whose Hungarian manual pages are read (manpages-hu and the
# pages that a few base packages ship themselves).
MAN_PACKAGES = ["manpages-hu", "dpkg", "passwd", "login", "mc-data"]
DPKG_INFO = "/var/lib/dpkg/info"


def _tessdata_file():
    for d in TESSDATA_GLOB_DIRS:
        p = os.path.join(d, "hun.traineddata")
        if os.path.exists(p):
            return p
    raise FileNotFoundError("hun.traineddata not found; install tesseract-ocr-hun")


def read_attested_words(cache_dir):
    """Returns the word forms of the OCR word list, in the list's order."""
    os.makedirs(cache_dir, exist_ok=True)
    out = os.path.join(cache_dir, "attested.txt")
    if not os.path.exists(out):
        prefix = os.path.join(cache_dir, "hun.")
        subprocess.run(["combine_tessdata", "-u", _tessdata_file(), prefix],
                       check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        tmp = out + ".tmp"
        subprocess.run(["dawg2wordlist", prefix + "lstm-unicharset",
                        prefix + "lstm-word-dawg", tmp],
                       check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        os.replace(tmp, out)
    with open(out, encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f if line.strip()]


def _b64_number(text):
    """Decodes the base-64 numbers of a dictd index."""
    alphabet = ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                "0123456789+/")
    value = 0
    for ch in text:
        value = value * 64 + alphabet.index(ch)
    return value


def read_headwords():
    """Returns {headword: is_verb} for the single-word headwords.

    A headword counts as a verb when one of its glosses begins with "to ".
    """
    index = os.path.join(FREEDICT_DIR, "freedict-hun-eng.index")
    data_path = os.path.join(FREEDICT_DIR, "freedict-hun-eng.dict.dz")
    with gzip.open(data_path, "rb") as f:
        data = f.read()
    result = {}
    with open(index, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 3:
                continue
            word = parts[0]
            if word.startswith("00") or " " in word or word.startswith("-"):
                continue
            off, length = _b64_number(parts[1]), _b64_number(parts[2])
            body = data[off:off + length].decode("utf-8", "replace")
            glosses = body.split("\n")[1:]
            verb = any(re.match(r"\s*(\d+\.\s*)?to ", g) for g in glosses)
            result[word] = result.get(word, False) or verb
    return result


def read_gloss_words():
    """The English words of the glosses (lower case), for telling English
    words in Hungarian text apart in the evaluation."""
    data_path = os.path.join(FREEDICT_DIR, "freedict-hun-eng.dict.dz")
    with gzip.open(data_path, "rb") as f:
        data = f.read().decode("utf-8", "replace")
    words = set()
    for line in data.split("\n"):
        if "/" in line:  # headword lines carry a pronunciation
            continue
        words.update(w.lower() for w in re.findall(r"[A-Za-z]+", line))
    return words


# --- running text ----------------------------------------------------------

_ROFF_ESCAPES = [
    (re.compile(r"\\f(\[[^\]]*\]|\(..|.)"), ""),
    (re.compile(r"\\\(em|\\\(en"), " "),
    (re.compile(r"\\\((..)"), " "),
    (re.compile(r"\\\*(\(..|\[[^\]]*\]|.)"), ""),
    (re.compile(r"\\[-e]"), "-"),
    (re.compile(r"\\[&|^/,%)]"), ""),
    (re.compile(r"\\s[-+]?\d"), ""),
    (re.compile(r"\\(.)"), r"\1"),
]
_BOLD_SPAN = re.compile(r"\\fB.*?(\\f[RP]|$)")
_TEXT_MACROS = {"I", "IR", "RI", "SH", "SS", "TP", "IP", "PP", "LP", "P", "HP"}


def roff_to_text(source):
    """Keeps the prose of a manual page: drops comments, code blocks,
    commands and bold spans (command names and options)."""
    lines = []
    in_code = False
    for raw in source.split("\n"):
        line = raw.rstrip()
        if line.startswith(".\\\"") or line.startswith("'\\\""):
            continue
        if line.startswith((".nf", ".EX")):
            in_code = True
            continue
        if line.startswith((".fi", ".EE")):
            in_code = False
            continue
        if in_code:
            continue
        if line.startswith(".") or line.startswith("'"):
            parts = line[1:].split(None, 1)
            if not parts:
                continue
            if parts[0] not in _TEXT_MACROS or len(parts) < 2:
                continue
            line = parts[1].replace('"', " ")
            if parts[0] in ("IP", "TP", "HP"):
                continue
        line = _BOLD_SPAN.sub(" ", line)
        # What is left of an option after its bold name: --size=MÉRET.
        line = line.replace("=", " ")
        for pattern, repl in _ROFF_ESCAPES:
            line = pattern.sub(repl, line)
        lines.append(line)
    return "\n".join(lines)


def read_mo(path):
    """Returns the translated strings of a gettext catalogue, in file order."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 28:
        return []
    magic = struct.unpack("<I", data[:4])[0]
    endian = "<" if magic == 0x950412DE else ">"
    _, count, _, trans_off = struct.unpack(endian + "4I", data[4:20])
    out = []
    for i in range(1, count):  # entry 0 is the catalogue header
        length, off = struct.unpack(endian + "2I",
                                    data[trans_off + 8 * i:trans_off + 8 * i + 8])
        text = data[off:off + length].decode("utf-8", "replace")
        out.extend(t for t in text.split("\0") if t)
    return out


_FORMAT = re.compile(r"%[-#0 +']*\d*(\.\d+)?[hlLqjzt]*[a-zA-Z%]|%<\w+>|"
                     r"\$\{?\w+\}?|\{[^}]*\}|<[^>]*>|&\w+;")


def message_to_text(msg):
    """Drops format directives, markup and keyboard accelerators."""
    msg = _FORMAT.sub(" ", msg)
    msg = msg.replace("&", "").replace("_", "")
    return msg.replace("\\n", "\n").replace("\\t", " ")


def read_documents():
    """Returns [(name, text)] for every running-text document, sorted."""
    docs = []
    # Only the pages of the listed packages, when dpkg can tell which those
    # are.
    own = None
    for package in MAN_PACKAGES:
        for arch in ("", ":amd64", ":all"):
            path = os.path.join(DPKG_INFO, package + arch + ".list")
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    own = (own or set()) | {line.strip() for line in f}
    for root, _, files in os.walk(MAN_DIR):
        for name in files:
            path = os.path.join(root, name)
            if own is not None and path not in own:
                continue
            opener = gzip.open if name.endswith(".gz") else open
            with opener(path, "rb") as f:
                raw = f.read().decode("utf-8", "replace")
            docs.append(("man/" + os.path.relpath(path, MAN_DIR),
                         roff_to_text(raw)))
    for catalogue in CATALOGUES:
        path = os.path.join(LOCALE_DIR, catalogue + ".mo")
        if not os.path.exists(path):
            raise FileNotFoundError(
                path + " is missing; install the packages that data/README.md lists")
        msgs = read_mo(path)
        docs.append(("mo/" + catalogue + ".mo",
                     "\n".join(message_to_text(m) for m in msgs)))
    docs.extend(everyday.read_documents(read_mo, message_to_text))
    docs.sort()
    return docs


def is_heldout(name):
    """Every fifth document (by a hash of its name) is kept for evaluation
    and never read by the dictionary build."""
    digest = hashlib.sha1(name.encode("utf-8")).digest()
    return digest[0] % 5 == 0


def genre(name):
    """The genre of a document: "manuals" for the manual pages and message
    catalogues, the genre of its source for everyday text."""
    return everyday.genre(name)


def split_documents(docs):
    dev = [(n, t) for n, t in docs if not is_heldout(n)]
    held = [(n, t) for n, t in docs if is_heldout(n)]
    return dev, held
