"""Words written with a hyphen that no other step of the build makes.

- The question particle -e after every finite verb form (voltunk-e,
  ébredünk-e, megőrültünk-e) and after the case forms of nouns
  (Budapesten-e, házban-e): the blocks get a copy of each ending with -e
  behind it.
- Ranges of numbers (két-négy, hét-kilenc, negyedik-ötödik, egy-két): a
  numeral before a hyphen is a prefix that only numerals of its own kind
  take, so a hyphen after a numeral lets no other word through.
- The same particle after the forms of the irregular verbs (van, jön,
  megy, eszik, iszik, tesz, vesz, visz, hisz, alszik), from a list.
- Pairs of nationalities and languages (horvát-szlovén, magyar-angol), the
  same way.
- Hyphenated nouns of the table as the first part of a longer hyphenated
  compound (e-mail-címen, szén-dioxid-kibocsátás), with the hyphen only.
- A hand-written list of pair compounds (ár-érték, oda-vissza) and of
  abbreviations that start hyphenated compounds (UVB-sugarak).
- Compound nouns listed whole, which stand in no other compound (űrtávcső:
  űr + távcső), as the last part after a hyphen (Hubble-űrtávcső,
  szja-bevallás, személyijövedelemadó-bevallás): an entry of the word with
  the hyphen in front, which only ends compounds.

- The endings of units of measure, which follow the word that the unit is
  read as (km-re and Hgmm-rel as méter, kg-os as gramm, °C-ra as fok),
  and the right of lower-case abbreviations to start a hyphenated
  compound (szja-bevallás).
- The hyphenated endings for foreign words of the table whose last letter
  is not read as written (office-ban, spray-k, orrspray-t), which the
  table holds without endings.

Everything is keyed on words that the table already holds: a numeral or a
nationality missing from it gets no hyphenated forms.
"""

import re

import flags
import paradigms as p

# Flags of the three prefix blocks. They lie outside the pool of paradigm
# flags, so that new paradigm variants cannot take them; the checker reads
# any byte but blank and slash as a flag.
CARDINAL_FLAG = "\u00a7"  # section sign
ORDINAL_FLAG = "\u00b0"   # degree sign
NATION_FLAG = "\u00a4"    # currency sign
# The flag of forbidden words (build.FORBIDDEN_FLAG): they lend no flags.
_FORBIDDEN = "!"

CARDINALS = [
    "egy", "két", "kettő", "három", "négy", "öt", "hat", "hét", "nyolc",
    "kilenc", "tíz", "tizenegy", "tizenkét", "tizenkettő", "tizenhárom",
    "tizennégy", "tizenöt", "tizenhat", "tizenhét", "tizennyolc",
    "tizenkilenc", "húsz", "huszonöt", "harminc", "negyven", "ötven",
    "hatvan", "hetven", "nyolcvan", "kilencven", "száz", "kétszáz",
    "háromszáz", "négyszáz", "ötszáz", "hatszáz", "hétszáz", "nyolcszáz",
    "kilencszáz", "ezer", "kétezer", "háromezer", "négyezer", "ötezer",
    "tízezer", "húszezer", "százezer", "millió", "milliárd",
]

ORDINALS = [
    "első", "második", "harmadik", "negyedik", "ötödik", "hatodik",
    "hetedik", "nyolcadik", "kilencedik", "tizedik", "tizenegyedik",
    "tizenkettedik", "tizenharmadik", "tizennegyedik", "tizenötödik",
    "huszadik", "harmincadik", "negyvenedik", "ötvenedik", "hatvanadik",
    "hetvenedik", "nyolcvanadik", "kilencvenedik", "századik", "ezredik",
]

# Nationalities and languages, which pair with a hyphen as adjectives
# (osztrák-magyar, angol-német szótár).
NATIONS = [
    "magyar", "angol", "német", "francia", "olasz", "spanyol", "portugál",
    "orosz", "lengyel", "cseh", "szlovák", "szlovén", "horvát", "szerb",
    "román", "bolgár", "görög", "török", "osztrák", "svájci", "holland",
    "belga", "dán", "svéd", "norvég", "finn", "észt", "lett", "litván",
    "ukrán", "fehérorosz", "ír", "skót", "walesi", "izlandi", "albán",
    "bosnyák", "macedón", "montenegrói", "japán", "kínai", "koreai",
    "indiai", "arab", "héber", "izraeli", "amerikai", "kanadai", "mexikói",
    "brazil", "argentin", "ausztrál", "egyiptomi", "iráni", "perzsa",
    "vietnami", "palesztin", "szír", "iraki", "libanoni", "marokkói",
    "algériai", "etióp", "kubai", "chilei", "perui", "kolumbiai", "latin", "európai", "ázsiai", "afrikai", "angolszász",
    "porosz", "bajor", "szász", "sváb", "zsidó", "cigány", "székely",
    "erdélyi", "baszk", "katalán", "flamand", "vallon", "breton", "kelta",
    "germán", "szláv", "finnugor", "magyarországi", "szlavón", "dalmát",
    "tatár", "mongol", "kazah", "üzbég", "grúz", "örmény", "azeri",
    "török", "kurd", "afgán", "pakisztáni", "thai", "indonéz", "fülöp-szigeteki",
]

# Pair compounds whose parts are joined by a hyphen: the last part gives the
# endings (ár-értékét, testi-lelki).
PAIRS = [
    "ár-érték", "oda-vissza", "ide-oda", "fel-alá", "föl-alá", "fel-le",
    "föl-le", "le-fel", "le-föl", "ki-be", "össze-vissza", "hébe-hóba",
    "jobbra-balra", "előre-hátra", "testi-lelki", "szellemi-lelki",
    "anyagi-erkölcsi", "lelki-szellemi", "kisebb-nagyobb", "nagyobb-kisebb",
    "több-kevesebb", "rövidebb-hosszabb", "egy-egy", "más-más", "ki-ki",
    "néha-néha", "olykor-olykor", "szegről-végről", "apraja-nagyja",
    "kül-belföldi", "ország-világ", "szülő-gyermek", "tanár-diák",
    "orvos-beteg", "kérdés-felelet", "kérdés-válasz", "pro-kontra",
]

# Abbreviations that start hyphenated compounds (UVB-sugarak, UVA-szűrő).
ABBREVIATIONS = ["UVA", "UVB", "UVC"]

# Forms of the irregular verbs, which the verb blocks do not make; each
# takes the question particle as a word of its own (voltunk-e, jöttök-e).
IRREGULAR_FORMS = """
vagyok vagy van vagyunk vagytok vannak voltam voltál volt voltunk voltatok
voltak lennék lennél lenne lennénk lennétek lennének legyek legyél légy legyen
legyünk legyetek legyenek leszek leszel lesz leszünk lesztek lesznek lettem
lettél lett lettünk lettetek lettek
jövök jössz jön jövünk jöttök jönnek jöttem jöttél jött jöttünk jöttetek jöttek
jönnék jönnél jönne jönnénk jönnétek jönnének jöjjek jöjj jöjjön jöjjünk
jöjjetek jöjjenek
megyek mész megy megyünk mentek mennek mentem mentél ment mentünk mentetek
mennék mennél menne mennénk mennétek mennének menjek menj menjen menjünk
menjetek menjenek
eszem eszel eszik eszünk esztek esznek ettem ettél evett ettünk ettetek ettek
ennék ennél enne ennénk ennétek ennének egyek egyél egyen együnk egyetek egyenek
eszed eszi esszük eszitek ették ette etted ettük ettétek
iszom iszol iszik iszunk isztok isznak ittam ittál ivott ittunk ittatok ittak
innék innál inna innánk innátok innának igyak igyál igyon igyunk igyatok igyanak
iszod issza isszuk isszátok isszák itta ittad ittuk ittátok itták
teszek teszel tesz teszünk tesztek tesznek tettem tettél tett tettünk tettetek
tettek tennék tennél tenne tennénk tennétek tennének tegyek tegyél tegyen
tegyünk tegyetek tegyenek teszem teszed teszi tesszük teszitek teszik tette
tetted tettük tettétek tették tenném tennéd tenné
veszek veszel vesz veszünk vesztek vesznek vettem vettél vett vettünk vettetek
vettek vennék vennél venne vennénk vennétek vennének vegyek vegyél vegyen
vegyünk vegyetek vegyenek veszem veszed veszi vesszük veszitek veszik vette
vetted vettük vettétek vették venném vennéd venné
viszek viszel visz viszünk visztek visznek vittem vittél vitt vittünk vittetek
vittek vinnék vinnél vinne vinnénk vinnétek vinnének vigyek vigyél vigyen
vigyünk vigyetek vigyenek viszem viszed viszi visszük viszitek viszik vitte
vitted vittük vittétek vitték
hiszek hiszel hisz hiszünk hisztek hisznek hittem hittél hitt hittünk hittetek
hittek hinnék hinnél hinne hinnénk hinnétek hinnének higgyek higgyél higgyen
higgyünk higgyetek higgyenek hiszem hiszed hiszi hisszük hiszitek hiszik hitte
hitted hittük hittétek hitték
alszom alszol alszik alszunk alszotok alszanak aludtam aludtál aludt aludtunk
aludtatok aludtak aludnék aludnál aludna aludnánk aludnátok aludnának aludjak
aludj aludjon aludjunk aludjatok aludjanak
""".split()

_PARTICIPLE = re.compile(
    "(ó|ő|ók|ők|ót|őt|óak|őek|óvá|ővé|va|ve|ván|vén)$|hatatlan|hetetlen")
# The infinitive and its personal forms, in the conditional blocks (várni,
# várnunk, kérnetek); the conditional itself has a long vowel (várnánk).
_INFINITIVE = re.compile("^[ae]?(hat|het)?n(i|[oöe]m|[oöe]d|i[ae]|i[uü]k|[uü]nk|[oöe]t[oöe]k)$")


def _finite(family, append):
    if "-" in append or _PARTICIPLE.search(append):
        return False
    return not (_INFINITIVE.match(append) or append.endswith(("hatni", "hetni")))


# Noun families whose forms also take the particle (házban-e, könyvet-e,
# gyerekek-e).
_NOUN_FAMILIES = ("case", "acc", "plural")


def add_question_particle(registry):
    """Gives every finite ending of the verb blocks, and every ending of the
    case, accusative and plural blocks, a twin with -e."""
    for var in registry.variants:
        verb = var.family in flags.VERB_FAMILIES
        if not verb and var.family not in _NOUN_FAMILIES:
            continue
        rules = registry.rules.suffixes[registry.flag_of[var.name]]
        have = {(r.strip, r.append, r.condition) for r in rules}
        for r in list(rules):
            twin = (r.strip, r.append + "-e", r.condition)
            ok = _finite(var.family, r.append) if verb else "-" not in r.append
            if ok and r.append and twin not in have:
                have.add(twin)
                rules.append(r._replace(append=twin[1]))


def _range_block(registry, flag, words, entries):
    present = [w for w in dict.fromkeys(words) if w in entries]
    registry.rules.add_block("PFX", flag, True, [("", w + "-", ".") for w in present])
    for w in present:
        entries[w] = entries[w] + flag


def _has_verb_flags(registry, fl):
    return any(registry.variant_of.get(f) is not None and
               registry.variant_of[f].family in flags.VERB_FAMILIES for f in fl)


def _nominal_flags(registry, fl):
    """The flags of `fl` that belong to noun and adjective paradigms."""
    return "".join(f for f in fl if registry.variant_of.get(f) is not None and
                   registry.variant_of[f].family in flags.NOUN_FAMILIES)


# Verbal prefixes and pronouns start words that are no compound nouns
# (lecserélt, kicsoda, aznap, magát).
_NO_HEADS = frozenset(p.VERB_PREFIXES + ["az", "ez", "ma", "mi", "ti", "ön", "ő"])


def _is_compound_noun(w, entries, case_flags):
    """True when `w` splits into a noun or adjective (or a word that stands
    in compounds) and a noun or adjective of three letters or more that
    stands in compounds (űr + távcső, olvasó + tábor); junk and inflected
    forms of the table (hangosabban, profilban) do not split so."""
    y = flags.COMPOUND_FLAG
    for i in range(2, len(w) - 2):
        if w[:i] in _NO_HEADS:
            continue
        head, last = entries.get(w[:i]), entries.get(w[i:])
        if head is None or last is None or _FORBIDDEN in head + last:
            continue
        if (y in head or case_flags.intersection(head)) and y in last and \
                case_flags.intersection(last):
            return True
    return False


def add_hyphenated_last_parts(registry, entries):
    """Gives every compound noun that carries case endings but neither the
    compound flag nor the last-part flag an entry with a leading hyphen,
    which only ends compounds: Hubble-űrtávcső and Hubble-űrtávcsövet are
    right, while the solid almaűrtávcső gets nothing new. The entry keeps
    only the nominal paradigm flags, so the hyphen gives the endings of
    the word and nothing else."""
    case_flags = {registry.flag_of[v.name] for v in registry.family("case")}
    last = flags.COMPOUND_LAST_FLAG
    for w, fl in list(entries.items()):
        if len(w) < 5 or w != w.lower() or not w.isalpha() or \
                _FORBIDDEN in fl or flags.COMPOUND_FLAG in fl or last in fl or \
                not case_flags.intersection(fl) or not _is_compound_noun(w, entries, case_flags):
            continue
        key = "-" + w
        old = entries.get(key, "")
        add = _nominal_flags(registry, fl) + last
        entries[key] = old + "".join(f for f in add if f not in old)


# The word each unit is read as, whose endings it takes after the hyphen.
UNIT_READINGS = {
    "méter": "mm cm dm km nm Hgmm",
    "liter": "ml cl dl hl",
    "gramm": "mg dkg kg mcg",
    "mázsa": "q",
    "másodperc": "mp",
    "óra": "Wh kWh MWh GWh mAh Ah",
    "amper": "mA",
    "kalória": "cal kcal",
    "atmoszféra": "atm",
    "decibel": "dB",
    "forint": "Ft",
    "euró": "EUR",
    "dollár": "USD",
    "milliárd": "mrd Mrd",
    "darab": "db",
    "fok": "°C °F",
}
# Abbreviations in lower case read letter by letter start compounds only
# before a hyphen (szja-bevallás, tb-járulék, vb-döntő, Eb-érem;
# szjabevallás is a slip), as names do; áfa is read as a word and starts
# solid ones too (áfakulcs, áfa-visszatérítés).
_SPELT_ABBREVIATIONS = "szja tb vb Eb".split()
_READ_ABBREVIATIONS = "áfa".split()
_LINKING_FAMILIES = ("case", "acc", "plural")
# The endings a unit takes: the accusative, the case endings and the
# adjective in -s; derivatives of the case blocks (kori, beli, -ú) and the
# plural are left out, as units do not take them.
_UNIT_ENDING = re.compile(
    "([oaeö]?t|b[ae]n?|b[óő]l|r[ae]|r[óő]l|h[oeö]z|n[áé]l|t[óő]l|n[ae]k|"
    "[oeö]?n|ig|ért|ként|[oeö]nként|é|[oaeö]?s|nyi)$")
_LONG = {"a": "á", "e": "é"}


def _unit_endings(registry, reading, fl):
    """The endings that the forms of `reading` add to it (fokon: on,
    méterrel: rel, órával: val), with the adjective in -s (fokos, órás)
    and -nyi (kg-nyi)."""
    own = "".join(f for f in fl if registry.variant_of.get(f) is not None and
                  registry.variant_of[f].family in _LINKING_FAMILIES)
    # A final a or e lengthens before an ending (órát), a doubled final
    # consonant absorbs the v of -val (grammal); the unit keeps the ending
    # as read: kWh-t, kWh-val, kg-mal.
    stems = [reading]
    if reading[-1] in _LONG:
        stems.append(reading[:-1] + _LONG[reading[-1]])
    endings = set()
    for form in registry.rules.expand(reading, own):
        for stem in stems:
            if form.startswith(stem) and form != stem:
                endings.add(form[len(stem):])
    if reading[-1] == reading[-2]:
        # The harmony of the word picks the translative (grammá); an é of
        # the other harmony is the possessor's (grammé).
        for e in ("al", "á") if "ban" in endings else ("el", "é"):
            if e in endings:
                endings.discard(e)
                endings.add(reading[-1] + e)
    plural = "".join(f for f in own if registry.variant_of[f].family == "plural")
    for form in registry.rules.expand(reading, plural):
        for stem in stems:
            if form.startswith(stem) and form.endswith("k") and form != stem:
                endings.add(form[len(stem):-1] + "s")
    endings.add("nyi")
    # -val and -vá, or the last consonant doubled in their place.
    joined = re.compile("[v%s](al|el|á|é)" % reading[-1])
    return sorted(e for e in endings
                  if _UNIT_ENDING.fullmatch(e) or joined.fullmatch(e))


def add_unit_endings(registry, entries):
    """Adds the read endings of the units of UNIT_READINGS (km-re, kg-ot,
    °C-ra) as table words, and the units themselves, and lets the
    lower-case abbreviations start hyphenated compounds (szja-bevallás).
    Units start none: km-bal would pass for a slip of km-mel."""
    first = flags.COMPOUND_FIRST_FLAG
    for reading, units in UNIT_READINGS.items():
        fl = entries.get(reading)
        if fl is None or _FORBIDDEN in fl:
            continue
        endings = _unit_endings(registry, reading, fl)
        for unit in units.split():
            if _FORBIDDEN in entries.get(unit, ""):
                continue
            entries.setdefault(unit, "")
            for e in endings:
                entries.setdefault(unit + "-" + e, "")
    for w in _SPELT_ABBREVIATIONS + _READ_ABBREVIATIONS:
        # One the table holds only with its endings (Eb-t, Eb-n) counts too.
        old = entries.get(w, entries.get(w + "-t"))
        if old is None or _FORBIDDEN in old:
            continue
        key = w + "-" if w in _SPELT_ABBREVIATIONS else w
        if first not in entries.get(key, ""):
            entries[key] = entries.get(key, "") + first


# A y after a vowel, and a silent e after c, end no Hungarian word; -ece and
# -nce do (recece, pince), and are left out. Words of four letters (pray,
# face) are left out too: orrpray-k would pass for a slip of orrspray-k.
_FOREIGN_ENDING = re.compile("[a-z]{3,}([aeou]y|[aiou]ce)")


def add_foreign_endings(registry, entries):
    """Gives the lower-case words of _FOREIGN_ENDING that the table holds
    without any paradigm (spray, office) the hyphenated endings and the
    right to end a compound (orrspray, orrspray-k)."""
    for w, fl in list(entries.items()):
        if not _FOREIGN_ENDING.fullmatch(w) or _FORBIDDEN in fl or \
                flags.HYPHENATED_FLAG in fl or \
                any(f in registry.variant_of for f in fl):
            continue
        add = flags.HYPHENATED_FLAG + flags.COMPOUND_LAST_FLAG
        entries[w] = fl + "".join(f for f in add if f not in fl)


def add_hyphenated(registry, entries):
    """Adds the rules and entries of the module docstring to `registry` and
    `entries` ({word: flags})."""
    add_question_particle(registry)
    _range_block(registry, CARDINAL_FLAG, CARDINALS, entries)
    _range_block(registry, ORDINAL_FLAG, ORDINALS, entries)
    _range_block(registry, NATION_FLAG, NATIONS, entries)
    first = flags.COMPOUND_FIRST_FLAG
    for w, fl in list(entries.items()):
        if "-" in w and w == w.lower() and not w.startswith("-") and \
                not w.endswith("-") and flags.COMPOUND_FLAG not in fl and \
                first not in fl and _FORBIDDEN not in fl and \
                not _has_verb_flags(registry, fl):
            # The part keeps its hyphen, as a name before a hyphen does
            # (Kossuth-): e-mail-cím is right, e-mailcím a slip.
            entries[w + "-"] = entries.get(w + "-", "") + first
    for pair in PAIRS:
        head, _, last = pair.rpartition("-")
        if pair not in entries and head in entries and last in entries and \
                _FORBIDDEN not in entries[last]:
            entries[pair] = entries[last].replace(flags.QUESTION_FLAG, "") + \
                flags.QUESTION_FLAG
    for form in IRREGULAR_FORMS:
        entries.setdefault(form + "-e", "")
    for a in ABBREVIATIONS:
        entries[a] = entries.get(a, "") + flags.HYPHENATED_FLAG + first
    add_hyphenated_last_parts(registry, entries)
    add_unit_endings(registry, entries)
    add_foreign_endings(registry, entries)
