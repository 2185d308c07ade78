"""Proper names with their Hungarian endings: places (places.py), the
countries of the world, given names, surnames and well-known people, and
peoples.

A place takes the case endings with either the inner local cases
(Győrben, Győrbe, Győrből) or the surface ones (Szegeden, Szegedre,
Szegedről), through blocks of its own; a person takes every case
(Széchenyiben, Petőfire). Both take the accusative that the shape of the
name calls for (Budapestet, Győrt, Paksot), stand as the first part of a
hyphenated compound (Munkácsy-kiállítás, Balaton-part) and, for places,
give a lower-case -i adjective with its endings (egri, budapestiek,
bátaszékieket).

Names are capitalised, and a capitalised word of the list matches only
capitalised text, so a name hides no slip of a lower-case word. The -i
adjectives are lower-case: one that is a usual slip away from a word of
the common vocabulary is left out.

Sources: places.py and the lists below, written from knowledge of
Hungarian geography and names; the given names of the name-day calendar of
the npm package nevnap (nevnap_names.txt, MIT licence, nevnap_LICENSE);
the Hungarian country names of the Debian package iso-codes.
"""

import gettext
import json
import os
import sys

import analyser
import clean
import flags
import foreign_vocabulary
import hungarian
import paradigms
import organisations
import people
import places
import text
import units

HERE = os.path.dirname(os.path.abspath(__file__))
ISO_JSON = "/usr/share/iso-codes/json/iso_3166-1.json"
ISO_MO = "/usr/share/locale/hu/LC_MESSAGES/iso_3166-1.mo"
NEVNAP_FILE = os.path.join(HERE, "nevnap_names.txt")

# The flags of the name blocks, one byte each, kept apart in flags.py: every
# case but the surface local ones (-n, -ra, -ról), and every case but the
# inner local ones (-ban, -ba, -ból), by harmony.
INNER_FLAGS = flags.NAME_INNER_FLAGS
SURFACE_FLAGS = flags.NAME_SURFACE_FLAGS

_M = paradigms.m
_INNER_CASES = [_M("bAn"), _M("bA"), _M("bÓl")]
_SURFACE_CASES = [_M("n", "On"), _M("rA"), _M("rÓl")]
_OTHER_CASES = [_M("nÁl"), _M("tÓl"), _M("nAk"), _M("hOz"), _M("ig"), _M("ért"),
                _M("=Al"), _M("=Á"), _M("ként", lengthens=False), _M("é")]

# A name whose last letter is read otherwise than in Hungarian doubles
# that sound before -val/-vá (Marxszal, Scholzcal); the other endings
# follow the spelling.
_FINAL_SOUNDS = {"Marx": "sz", "Scholz": "c", "Merz": "c", "Herz": "c"}

# Names of the world whose vowels are read with the other harmony
# (Hawkingot, Blairrel).
_HARMONY_BY_SOUND = {"Hawking": (hungarian.BACK_HARMONY,),
                     "Blair": (hungarian.FRONT_HARMONY,),
                     "Beethoven": (hungarian.FRONT_HARMONY,),
                     "Chopin": (hungarian.FRONT_HARMONY,),
                     "Churchill": (hungarian.FRONT_HARMONY,),
                     "Snapchat": (hungarian.FRONT_HARMONY,),
                     "Murphy": (hungarian.FRONT_HARMONY,),
                     "Sheeran": (hungarian.FRONT_HARMONY,),
                     "Steam": (hungarian.FRONT_HARMONY,),
                     "Threads": (hungarian.FRONT_HARMONY,),
                     "Gmail": (hungarian.FRONT_HARMONY,)}

# Names of the world that take their endings after a hyphen and end in a
# sound that their spelling hides: the consonant that -val/-vá turn into
# and the harmony (Shakespeare-rel, Locke-kal, Gates-szel, George-dzsal).
_HYPHENATED_SOUNDS = {
    "Shakespeare": "rF", "Voltaire": "rF", "Baudelaire": "rF",
    "Apollinaire": "rF", "Pierre": "rF", "Flaubert": "rF", "Moore": "rB",
    "Sartre": "rB", "Wayne": "nF", "Racine": "nF", "Verne": "nF",
    "Jeanne": "nB", "Cézanne": "nB", "Montaigne": "nyF", "Locke": "kB",
    "Braque": "kB", "Jacques": "kB", "Mike": "kB", "Balzac": "kB",
    "Blake": "kF", "Planck": "kB", "Hitchcock": "kB", "Wilde": "dB",
    "Claude": "dB", "Hume": "mB", "Steve": "vF", "George": "dzsB",
    "Nicole": "lB", "Doyle": "lB", "Charles": "lB", "Joyce": "szB",
    "Rice": "szB", "Vance": "szF", "Pierce": "szF", "Matisse": "szB",
    "Dickens": "szF", "Gates": "szF", "Jobs": "szB", "Williams": "szF",
    "James": "szF", "Harris": "szF", "Lewis": "szB", "Phelps": "szF",
    "Hanks": "szF", "Woods": "szB", "Hobbes": "szB", "Brahms": "szB",
    "Strauss": "szB", "Gauss": "szB", "Rubens": "szF", "Sibelius": "szB",
    "Cervantes": "szF", "Elvis": "szF", "Callas": "szB", "Carreras": "szB",
    "Truss": "szB", "Kallas": "szB", "Max": "szB", "Boris": "szB",
    "Yeats": "cF", "Leibniz": "cF", "Kurz": "cB", "Bush": "sB",
    "Descartes": "tB", "Greenpeace": "szF", "Starbucks": "szB",
    "Ryanair": "rF", "Google": "lB", "Apple": "lF", "YouTube": "bB",
    "iPhone": "nB", "Danone": "nB", "Fortnite": "tB", "Magritte": "tB",
    "Vuillard": "rB", "Toulouse-Lautrec": "kF", "Lautrec": "kF",
    "Hugues": "gF", "Spotify": "jB", "Lagarde": "dB", "Villeneuve": "vF",
    "Drake": "kF", "Kane": "nF", "Keane": "nF", "SpaceX": "szF", "Marchand": "nB", "Airbnb": "bF",
    "Eurowings": "szF", "Subway": "jF",
    "Greene": "nF",
    "Boyle": "lB", "Lagrange": "zsB", "Coleridge": "dzsF", "Constable": "lF",
    "Winehouse": "szB", "Beatles": "szF", "Lance": "szB", "Bruce": "szB",
    "Kate": "tF", "Auguste": "tB", "Gustave": "vB",
}

# A short o or ö at the end of a foreign name lengthens before an ending,
# as a and e do (Picassót, Oslóban, Malmőben).
_LENGTHENED = {"o": "ó", "ö": "ő"}


def lengthened_stem(name):
    """The stem that a name ending in a short o or ö takes before its
    endings (Picasso: Picassó), or None."""
    long = _LENGTHENED.get(name[-1:])
    return name[:-1] + long if long else None


def _name_case_blocks(registry):
    for h in paradigms.HARMONIES:
        for flag, local in ((INNER_FLAGS[h], _INNER_CASES),
                            (SURFACE_FLAGS[h], _SURFACE_CASES)):
            seqs = [[c] for c in _OTHER_CASES + local]
            rules = paradigms.rules_for(
                seqs, lambda s, h=h: paradigms._noun_rows(
                    True, True, paradigms._starts_with_doubling(s), h), h)
            # The question particle after every case (Budapesten-e,
            # Szegedre-e), and the bare name (Budapest-e).
            rules += [(strip, add + "-e", cond) for strip, add, cond in rules]
            rules.append(("", "-e", "."))
            # Throughout the place (Európa-szerte, Magyarország-szerte).
            rules.append(("", "-szerte", "."))
            registry.rules.add_block("SFX", flag, True, rules)


def harmonies(name):
    """The harmonies of a name's endings, decided by its last part: a final
    i or í passes the choice to the vowel before it, without rounding
    (Petőfihez, Tamásiban); an é after a back vowel goes either way (Athénban,
    Athénben, Bátaszéken)."""
    last = name.lower().split("-")[-1]
    vowels = [ch for ch in last if ch in hungarian.VOWELS]
    if vowels and vowels[-1] in "ií":
        before = [ch for ch in vowels if ch not in "ií"]
        return (hungarian.BACK_HARMONY,) if before and before[-1] in hungarian.BACK \
            else (hungarian.FRONT_HARMONY,)
    rest = [ch for ch in vowels if ch not in "ií"]
    if rest and rest[-1] == "é":
        before = [ch for ch in rest if ch != "é"]
        if before and before[-1] in hungarian.BACK:
            return (hungarian.BACK_HARMONY, hungarian.FRONT_HARMONY)
    h = hungarian.stem_harmonies(last)
    return (h[-1],)


_LINK = {"B": "o", "F": "e", "R": "ö"}
_PLAIN_ACCUSATIVE = ("l", "r", "n", "j", "ly", "ny", "s", "sz", "z", "zs")


def accusative_flags(registry, name, hs):
    """-t after a vowel, and after a sonorant or sibilant that follows a
    vowel or doubles (Győrt, Tihanyt, Kiskunhalast); the linking vowel
    after other consonants and clusters (Budapestet, Paksot, Budaörsöt)."""
    shape = name.lower().split("-")[-1]
    if name in places.PLURALS or name.split("-")[-1] in places.PLURALS:
        return "".join(registry.flag_of["acc-" + ("a" if h == "B" else "e")] for h in hs)
    if hungarian.ends_in_vowel(shape):
        return registry.flag_of["acc-t"]
    cons, doubled = hungarian.final_consonant(shape)
    before = shape[:len(shape) - len(cons)]
    if cons in _PLAIN_ACCUSATIVE and (doubled or hungarian.ends_in_vowel(before)):
        return registry.flag_of["acc-t"]
    return "".join(registry.flag_of["acc-" + _LINK[h]] for h in hs)


def i_adjective(name):
    """The lower-case -i adjective of a place (egri, nyíregyházi, tatai)."""
    if name in places.ADJECTIVES:
        return places.ADJECTIVES[name]
    head, _, last = name.rpartition("-")
    if head and last in places.ADJECTIVES:
        adj = places.ADJECTIVES[last]
        return adj and head.lower() + "-" + adj
    low = name.lower()
    long = lengthened_stem(low)
    if long:
        return long + "i"  # oslói, torontói
    if low.endswith(("háza", "halma", "falva", "vására")):
        return low[:-1] + "i"
    if low.endswith(("i", "í")):
        return low
    return low + "i"


def iso_countries(json_path=ISO_JSON, mo_path=ISO_MO):
    """The Hungarian names of the countries (their short and common names),
    in file order; [] when the package is not installed."""
    if not (os.path.exists(json_path) and os.path.exists(mo_path)):
        return []
    with open(mo_path, "rb") as f:
        catalogue = gettext.GNUTranslations(f)
    with open(json_path, encoding="utf-8") as f:
        rows = json.load(f)["3166-1"]
    out = []
    for row in rows:
        for key in ("name", "common_name"):
            if key in row:
                hu = catalogue.gettext(row[key])
                if hu != row[key] or key == "name":
                    out.append(hu)
    return out


def read_nevnap(path=NEVNAP_FILE):
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def extract_nevnap(json_path):
    """The names of the calendar file of the nevnap package
    (dist/namedays.json: months of days of comma-separated names)."""
    with open(json_path, encoding="utf-8") as f:
        months = json.load(f)
    return sorted({n.strip() for month in months for day in month
                   for n in day.split(",") if n.strip()})


def _add(entries, word, extra):
    old = entries.get(word, "")
    entries[word] = old + "".join(x for x in extra if x not in old)


class _Adder:
    """Adds names to the entries, with the slip test for lower-case words."""

    def __init__(self, registry, entries):
        self.registry = registry
        self.entries = entries
        self.an = analyser.Analyser(registry.rules, dict(entries), "!")
        self.added = 0
        self.left_out = []

    def known(self, word):
        return self.an.derives(word)

    def near_known(self, word):
        """True when `word` is one usual slip from a known word, or that
        word with a letter dropped (sajói for sajtói), or, for a short word,
        with a letter replaced."""
        variants = clean.near_spellings(word)
        for i in range(len(word) + 1):
            for ch in text.HUNGARIAN_LETTERS:
                variants.add(word[:i] + ch + word[i:])
                if len(word) <= 4 and i < len(word):
                    variants.add(word[:i] + ch + word[i + 1:])
        variants.discard(word)
        return any(self.an.derives(v) for v in variants)

    def place(self, name, inner, surface):
        hs = harmonies(name)
        fl = "".join((INNER_FLAGS[h] if inner else "") + (SURFACE_FLAGS[h] if surface else "")
                     for h in hs)
        fl += accusative_flags(self.registry, name, hs)
        if len(name) >= 4:
            fl += flags.COMPOUND_FIRST_FLAG
        if clean.looks_foreign(name.lower()) and name not in places.DROPPING:
            fl += flags.HYPHENATED_FLAG  # Marseille-ben, Bordeaux-ban
        long = lengthened_stem(name)
        if long:
            # Oslóban, Torontóig; the name itself starts compounds.
            self.stem_only(long, fl.replace(flags.COMPOUND_FIRST_FLAG, ""))
            _add(self.entries, name, flags.COMPOUND_FIRST_FLAG)
            self.added += 1
        else:
            self.put(name, fl)
        if name.endswith("-tó"):
            # The lake's stem before -on and -at (Velencei-tavon).
            for ending in ("tavon", "tavat"):
                self.entries.setdefault(name[:-2] + ending, "")
        adj = i_adjective(name)
        if adj:
            self.adjective(adj, _capitalised_like(name, adj))
        if adj and name.lower().endswith(("háza", "falva")):
            # Names of institutions keep the whole stem (Pálházai Erdei
            # Vasút next to pálházi).
            self.adjective(name.lower() + "i", _capitalised_like(name, name.lower() + "i"))

    def put(self, name, fl):
        if name in places.DROPPING:
            # Written out: the vowel-initial endings take the short stem.
            stem = places.DROPPING[name]
            for form in self.registry.rules.expand(name, fl):
                if not form.startswith(name):
                    continue  # a prefixed form (nem-)
                rest = form[len(name):]
                if rest and rest[0] in hungarian.VOWELS:
                    form = stem + rest
                self.entries.setdefault(form, "")
            self.added += 1
            return
        _add(self.entries, name, fl)
        self.added += 1

    def adjective(self, adj, capitalised=None, checked=True):
        """The -i adjective with its cases, accusative and plural
        (budapestinek, budapestit, budapestiek), and its capitalised form
        before a hyphen. `capitalised` is the form with every part of a
        hyphenated name capitalised, which names of wine regions and
        institutions write (Balatonfüred-Csopaki, Kelet-Közép-Európai).
        A hand-picked adjective (not `checked`) skips the slip test."""
        own = self.entries.get(adj)
        if own is not None and own.startswith("!"):
            return
        # A word already accepted (pápai, made from pápa) gains the endings;
        # a new one must be no slip of a known word.
        if checked and own is None and not self.known(adj) and self.near_known(adj):
            self.left_out.append(adj)
            return
        hs = harmonies(adj)
        fl = "".join(self.registry.flag_of["case-" + h] for h in hs)
        fl += self.registry.flag_of["acc-t"]
        fl += "".join(self.registry.flag_of["plural2-" + ("B" if h == "B" else "F")]
                      for h in hs)
        _add(self.entries, adj, fl)
        if capitalised:
            _add(self.entries, capitalised, fl)
        # Capitalised, it starts the names of landscapes and waters before a
        # hyphen (Keszthelyi-öböl, Római-part, Tihanyi-félsziget).
        _add(self.entries, adj[0].upper() + adj[1:] + "-", flags.COMPOUND_FIRST_FLAG)
        self.added += 1

    def person(self, name, world=False):
        """Every case, the accusative and the plural. A final y read as i
        (Munkácsy, Kölcsey) takes the endings of i, written out; old
        spellings with a letter pair (Kossuth, Madách, Babits, Móricz)
        double the sound before -val and -vá (Kossuthtal). Names of the
        world (`world`) keep their letter pairs as they sound (Bachhal) and
        lengthen a final o or ö (Picassót). A final x sounds sz
        (Félixszel), and a doubled final letter is written again after a
        hyphen before -val and -vá (Papp-pal, Mann-nal)."""
        low = name.lower()
        if "case" in self.families(low) and not self.entries[low].startswith("!"):
            # A common word: its capitalised forms are accepted; the name
            # still starts hyphenated compounds (Arany-ballada). A web word
            # without endings (petra, newton) is no such word.
            if len(name) >= 4:
                _add(self.entries, name, flags.COMPOUND_FIRST_FLAG)
            return
        y_as_i = low.endswith("y") and (low[-2] not in "lngt" or name in _Y_AFTER_DIGRAPH)
        long = lengthened_stem(name)
        if y_as_i:
            shape = low[:-1] + "i"
        elif long:
            shape = long.lower()
        else:
            shape = low if world else _modern_shape(low)
        hs = _HARMONY_BY_SOUND.get(name) or harmonies(shape)
        fl = "".join(self.registry.flag_of["case-" + h] for h in hs)
        fl += accusative_flags(self.registry, shape, hs)
        fl += "".join(self.registry.flag_of["plural-" + _LINK[h]] for h in hs)
        self.added += 1
        if y_as_i:
            stem = name[:-1] + "i"
            for form in self.registry.rules.expand(stem, fl):
                if form.startswith(stem):  # not the prefixed forms (nem-)
                    self.entries.setdefault(name[:-1] + "y" + form[len(stem):], "")
            _add(self.entries, name, flags.COMPOUND_FIRST_FLAG)
            return
        if long:
            self.stem_only(long, fl)
            _add(self.entries, name, flags.COMPOUND_FIRST_FLAG)
            return
        _add(self.entries, name, fl + (flags.COMPOUND_FIRST_FLAG if len(name) >= 3 else ""))
        sound = _FINAL_SOUNDS.get(name) if world else _OLD_SPELLINGS.get(low[-2:])
        if not sound and low.endswith("x"):
            sound = "sz"
        cons, doubled = hungarian.final_consonant(low)
        if not sound and doubled and len(cons) == 1 and not hungarian.ends_in_vowel(low):
            sound = "-" + cons
        if sound:
            back = hs[0] == hungarian.BACK_HARMONY
            for ending in ("al", "á") if back else ("el", "é"):
                self.entries.setdefault(name + sound + ending, "")

    def family(self, name):
        """The family in -ék (Kovácsék: the Kovács family) and the married
        name in -né (Kovácsné, Péterné), with their cases and accusative
        (Kovácséknál, Kovácsékat, Kovácsnénak); a final a or e lengthens
        (Vargáék, Vargáné). The é passes the harmony to the vowel before
        it, so either harmony goes after a back name."""
        base = name[:-1] + ("á" if name[-1] == "a" else "é") if name[-1] in "ae" else name
        family, married = base + "ék", base + "né"
        hs = harmonies(family.lower())
        fl = "".join(self.registry.flag_of["case-" + h] for h in hs)
        _add(self.entries, family, fl + "".join(
            self.registry.flag_of["acc-" + ("a" if h == "B" else "e")] for h in hs))
        _add(self.entries, married, fl + self.registry.flag_of["acc-t"])

    def doubled_final(self, name):
        """A name ending in a doubled letter writes that letter again after
        a hyphen before -val/-vel and -vá/-vé (Papp-pal, Kiss-sel)."""
        low = name.lower()
        cons, doubled = hungarian.final_consonant(low)
        if not doubled or len(cons) != 1 or hungarian.ends_in_vowel(low):
            return
        back = harmonies(low)[0] == hungarian.BACK_HARMONY
        for ending in ("al", "á") if back else ("el", "é"):
            self.entries.setdefault(name + "-" + cons + ending, "")

    def families(self, word):
        """The paradigm families of the flags of `word` in the entries."""
        return {self.registry.variant_of[x].family for x in self.entries.get(word, "")
                if x in self.registry.variant_of}

    def stem_only(self, stem, fl):
        """Puts the flags on a stem that is no word by itself (Picassó of
        Picasso), unless the stem is a word of its own (Hugó)."""
        old = self.entries.get(stem)
        if old is None:
            self.entries[stem] = "!" + fl
        else:
            _add(self.entries, stem, fl)

    def s_adjective(self, adj):
        """A lower-case adjective in -s with its cases, accusative and
        plural (jobbikos, jobbikosat, jobbikosak), unless it is a slip of a
        known word."""
        if not self.known(adj) and self.near_known(adj):
            self.left_out.append(adj)
            return
        hs = harmonies(adj)
        link = "a" if hs[0] == hungarian.BACK_HARMONY else "e"
        fl = "".join(self.registry.flag_of["case-" + h] for h in hs)
        fl += self.registry.flag_of["acc-" + link] + self.registry.flag_of["plural-" + link]
        _add(self.entries, adj, fl)
        self.added += 1

    def people_word(self, word):
        """A people or language in lower case: its cases, accusative,
        plural and -ul/-ül adverb, unless the word has case endings
        already, is a verb too (ír) or is a slip of a known word."""
        have = self.families(word)
        if "case" in have or not have.isdisjoint(flags.VERB_FAMILIES) or \
                (not self.known(word) and self.near_known(word)):
            return
        hs = harmonies(word)
        fl = "".join(self.registry.flag_of["case-" + h] for h in hs)
        fl += accusative_flags(self.registry, word, hs)
        if hungarian.ends_in_vowel(word):
            fl += "".join(self.registry.flag_of["plural-" + _LINK[h]] for h in hs)
            if word.endswith(("i", "ó", "ő")):
                fl += "".join(self.registry.flag_of["plural2-" + ("B" if h == "B" else "F")]
                              for h in hs)
        else:
            fl += "".join(self.registry.flag_of["plural-" + _LINK[h]] for h in hs)
            fl += self.registry.flag_of["adv-" + ("ul" if hs[0] == "B" else "ül")]
        _add(self.entries, word, fl)
        self.added += 1


def _capitalised_like(name, adj):
    """`adj` with each part after a hyphen capitalised where the part of
    `name` is (Kis-Balaton: Kis-Balatoni), or None when only the first
    part is."""
    parts, name_parts = adj.split("-"), name.split("-")
    if len(parts) < 2 or len(parts) != len(name_parts) or \
            not any(p[:1].isupper() for p in name_parts[1:]):
        return None
    return "-".join(a[0].upper() + a[1:] if n[:1].isupper() else a
                    for a, n in zip(parts, name_parts))


# Names whose final y follows t, g, l or n but is read as i (Vörösmarty,
# Batthyány: battyányi).
_Y_AFTER_DIGRAPH = frozenset(["Vörösmarty", "Batthyány", "Penny"])
_OLD_SPELLINGS = {"th": "t", "gh": "g", "cz": "c", "ch": "cs", "ts": "cs"}


def _modern_shape(low):
    sound = _OLD_SPELLINGS.get(low[-2:])
    return low[:-2] + sound if sound else low


def _compass_names():
    out = []
    for base in places.COMPASS_BASES:
        for point in places.COMPASS:
            out.append((point + "-" + base, base))
    for name in ("Közel-Kelet", "Távol-Kelet", "Latin-Amerika", "Kis-Ázsia",
                 "Nagy-Britannia", "Kis-Balaton", "Kelet-Közép-Európa",
                 "Közép-Kelet-Európa"):
        out.append((name, name.split("-")[-1]))
    return out


_LETTERS = frozenset("abcdefghijklmnopqrstuvwxyzáéíóöőúüű-")


def _is_name(token):
    """A capitalised word of the letters of Hungarian and English."""
    return token[:1].isupper() and all(ch in _LETTERS for ch in token.lower())


def hyphen_only_compounds(entries, names):
    """A name starts a compound only before a hyphen (Kossuth-díj,
    Balaton-part; Kossuthdíj is a slip): its right to start a compound
    moves to an entry of the name with the hyphen, which the compound
    analysis joins to the next part."""
    for name in sorted(names):
        f = entries.get(name)
        if f is not None and flags.COMPOUND_FIRST_FLAG in f:
            entries[name] = f.replace(flags.COMPOUND_FIRST_FLAG, "")
            _add(entries, name + "-", flags.COMPOUND_FIRST_FLAG)


_NOT_IN_LAST_PART = frozenset(flags.COMPOUND_FLAG + flags.COMPOUND_FIRST_FLAG +
                              flags.QUESTION_FLAG + flags.HYPHENATED_FLAG)


def double_barrelled(entries, surnames):
    """Lets two surnames join with a hyphen (Kiss-Rigó, Nagy-Tóthnak): the
    first part before its hyphen starts the compound, the capitalised
    second part ends it. A surname that is a common word too (Szabó,
    Kovács) gains a capitalised entry with the endings of the word, which
    only capitalised text matches."""
    for name in sorted(surnames):
        if len(name) < 3 or "-" in name or not name[:1].isupper():
            continue
        f = entries.get(name)
        low = entries.get(name.lower())
        if f is None and (low is None or low.startswith("!")) or \
                f is not None and f.startswith("!"):
            continue
        if low is not None and not low.startswith("!"):
            _add(entries, name, [x for x in low if x not in _NOT_IN_LAST_PART])
        _add(entries, name, flags.COMPOUND_LAST_FLAG)
        _add(entries, name + "-", flags.COMPOUND_FIRST_FLAG)
        # The married name and the family (Tóth-Kovácsné, Nagy-Vargáék).
        base = name[:-1] + ("á" if name[-1] == "a" else "é") if name[-1] in "ae" else name
        for form in (base + "né", base + "ék"):
            if form in entries:
                _add(entries, form, flags.COMPOUND_LAST_FLAG)


# Lower-case copies of names that are common words the headwords miss:
# nouns (bácsi, kádár, omega), participles (rejtő, varró), adjectives in -s
# (cserepes, kenyeres) and inflected forms (esze).
COMMON_COPIES = frozenset("""
avar bácsi bazilika bujdosó buddha cserepes citadella esze fehérvári fejtő hajdú
jobbik kanizsai
kádár kapás kenyeres kulcsár lev madaras madonna nádor népszabadság newton
oláh omega operaház őrs pascal penny pintér rapport rejtő schilling skorpió
tornyos tünde vajda varró várkert vigadó ötvös
""".split())


# Headwords that are only a name written in lower case: they are no
# common words however the headword list spells them.
NAME_ONLY_HEADWORDS = frozenset("""
anjou bözsi einstein erzsi faraday gáspár habsburg jakab janka johanna jónás
józsef jézus krisztus lajos mihály pali péter salamon sári shakespeare vili
zsanett ábel
""".split())


def _families(registry, fl):
    return {registry.variant_of[x].family for x in fl if x in registry.variant_of}


def lower_case_copies(entries, names, common):
    """Removes from the entries the lower-case copies of `names` that are
    no common words (not in `common`): web text writes rákóczi, dezső and
    einstein now and then, and such an entry let the lower-case name pass,
    start compounds (einsteinkép) and lend the capitalised name the endings
    of a common noun. A copy kept as a stem only (flags starting with !) is
    left. Returns the removed words, sorted."""
    out = []
    for name in sorted(names):
        low = name.lower()
        f = entries.get(low)
        if low == name or f is None or f.startswith("!") or low in common or \
                low in COMMON_COPIES:
            continue
        del entries[low]
        out.append(low)
    return out


def add_names(registry, entries, log=print, common=None):
    """Adds the name blocks to the rule set and the names, their -i
    adjectives, the peoples and the units and abbreviations (units.py) to
    the entries. With `common` (the lower-case words known as common words),
    the lower-case copies of people's names outside it are removed first."""
    _name_case_blocks(registry)
    # Before the slip test reads the entries: budapest would make budapesti
    # look like a slip.
    for word in places.NOT_WORDS:
        entries.pop(word, None)
    given = set(read_nevnap())
    world = set(people.WORLD)
    if common is not None:
        # The -i adjectives of places (egri, tokaji) and the peoples are
        # words of their own, and so is a copy that is a verb (generál).
        # Brands keep theirs: through it they take the possessive endings
        # (Opelünk, Skodámmal), which the name blocks lack.
        persons = given | set(people.HUNGARIANS) | world | set(people.WORLD_HYPHENATED)
        verbs = {n.lower() for n in persons
                 if not _families(registry, entries.get(n.lower(), "")).isdisjoint(
                     flags.VERB_FAMILIES)}
        kept = (set(common) - NAME_ONLY_HEADWORDS) | set(people.PEOPLES) | verbs | {
            i_adjective(p) or "" for p in places.ALL}
        # A name that is a place as well (Buda) keeps its copy: through it
        # the place's -i adjective takes its endings (budai, budaiak).
        copies = lower_case_copies(entries, persons - set(places.ALL), kept)
        log("lower-case copies of names removed: %d (%s)" % (
            len(copies), " ".join(copies)))
    add = _Adder(registry, entries)
    local = {}

    def place(names, inner, surface):
        for n in names:
            old = local.get(n, (False, False))
            local[n] = (old[0] or inner, old[1] or surface)

    place(places.HU_SURFACE + places.VILLAGES_SURFACE + places.REGIONS_SURFACE +
          places.MOUNTAINS_SURFACE +
          places.PLANETS +
          places.ABROAD_SURFACE + places.COUNTRIES_SURFACE, False, True)
    place(places.HU_INNER + places.VILLAGES_INNER + places.COUNTIES +
          places.REGIONS_INNER +
          places.MOUNTAINS_INNER + places.ABROAD_INNER, True, False)
    place(places.HU_BOTH + places.WATERS + places.ABROAD_BOTH, True, True)
    n_countries = 0
    firsts = set()
    for country in iso_countries():
        if " " in country or "," in country or "(" in country:
            # Names of several words: their capitalised words stand alone
            # (Costa Rica, Sierra Leone); islands ending in -szigetek
            # start a compound (Fülöp-szigeteken).
            for token in country.replace(",", " ").replace("(", " ").replace(")", " ").split():
                if _is_name(token) and not add.known(token.lower()) and \
                        token not in local and len(token) >= 3:
                    _add(entries, token, flags.HYPHENATED_FLAG)
            continue
        if country.endswith(("-szigetek", "-sziget")) and _is_name(country):
            first = country.rsplit("-", 1)[0]
            firsts.add(first)
            _add(entries, first, flags.COMPOUND_FIRST_FLAG)
            add.adjective(country.lower() + "i")
            continue
        if _is_name(country) and country not in local:
            local[country] = (True, False)
            n_countries += 1
    for name, base in _compass_names():
        if base in local and name not in local:
            local[name] = local[base]
    for name in sorted(local):
        inner, surface = local[name]
        add.place(name, inner, surface)
    for adj in places.SHORT_ADJECTIVES:
        add.adjective(adj, checked=False)
    for form in places.OLD_LOCATIVES + places.NAME_PARTS:
        entries.setdefault(form, "")
    n_places = add.added
    # A name that is a place too (Szabolcs, Gyula) takes every case as a
    # person (Szabolcsra gondolt).
    for name in sorted(given | set(people.HUNGARIANS) | world):
        add.person(name, world=name in world)
    for name in people.WORLD_HYPHENATED + organisations.HYPHENATED:
        _add(entries, name, flags.HYPHENATED_FLAG + flags.COMPOUND_FIRST_FLAG)
        sound = _HYPHENATED_SOUNDS.get(name)
        if sound:
            cons, h = sound[:-1], sound[-1]
            for ending in ("al", "á") if h == "B" else ("el", "é"):
                entries.setdefault(name + "-" + cons + ending, "")
    hungarian_people = (given | set(people.HUNGARIANS) |
                        set(foreign_vocabulary.HUNGARIAN_GIVEN_NAMES) |
                        set(foreign_vocabulary.HUNGARIAN_SURNAMES))
    for name in sorted(hungarian_people - world):
        if len(name) >= 3 and "-" not in name:
            add.family(name)
            add.doubled_final(name)
    n_people = add.added - n_places
    for name in organisations.INFLECTED:
        add.person(name, world=True)
    for adj in organisations.S_ADJECTIVES:
        add.s_adjective(adj)
    for word in people.PEOPLES + organisations.ISTA_NOUNS:
        add.people_word(word)
    named = (set(local) | given | set(people.HUNGARIANS) | world |
             set(people.WORLD_HYPHENATED) | set(organisations.INFLECTED) |
             set(organisations.HYPHENATED) | firsts)
    hyphen_only_compounds(entries, named)
    for word in places.COPIES_AFTER_ADJECTIVES:
        entries.pop(word, None)
    surnames = (set(people.HUNGARIANS) - set(people.GIVEN_NAMES)) | \
        set(foreign_vocabulary.HUNGARIAN_SURNAMES)
    double_barrelled(entries, surnames - given - world)
    n_units = units.add_units(registry, entries)
    log("names: %d places and -i adjectives (%d countries), %d people, %d units "
        "and abbreviations" % (n_places, n_countries, n_people, n_units))
    log("-i adjectives left out as slips of other words: %d (%s)" % (
        len(add.left_out), " ".join(add.left_out)))


if __name__ == "__main__":
    # Prints the names of a nevnap calendar file, for nevnap_names.txt.
    for n in extract_nevnap(sys.argv[1]):
        print(n)
