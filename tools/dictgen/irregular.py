"""Forms of the irregular verbs, which no paradigm flag spells out: they are
always listed, and never taken for slips of other words."""

_FORMS = """
vagyok vagy van vagyunk vagytok vannak voltam voltál volt voltunk voltatok
voltak volna lenne lennék lennél lennénk lennétek lennének legyen legyek légy
legyél legyünk legyetek legyenek lenni levő lévő lennie lenniük
leszek leszel lesz leszünk lesztek lesznek lett lettem lettél lettünk
lettetek lettek
megyek mész megy megyünk mentek mennek ment mentem mentél mentünk mentetek
menj menjen menjek menjünk menjetek menjenek menni menne mennék mennie menő
jövök jössz jön jövünk jöttök jönnek jött jöttem jöttél jöttünk jöttetek
jöttek jöjj jöjjön jöjjek jöjjünk jöjjetek jöjjenek jönni jönne jönnék jövő
gyere gyertek
teszek teszel tesz teszünk tesztek tesznek tett tettem tettél tettünk
tettetek tettek teszem teszed teszi tesszük teszitek teszik tegyen tegyek
tegyél tegyünk tegyetek tegyenek tegye tegyük tegyék tenni tenne tenné téve
veszek veszel vesz veszünk vesztek vesznek vett vettem vettél vettünk
vettetek vettek veszem veszed veszi vesszük veszitek veszik vegyen vegyek
vegyél vegyünk vegyetek vegyenek vegye vegyük vegyék venni venne venné véve
viszek viszel visz viszünk visztek visznek vitt vittem vittél vittünk
vittetek vittek viszem viszed viszi visszük viszitek viszik vigyen vigyek
vigyél vigyünk vigyetek vigyenek vigye vigyük vigyék vinni vinne vinné
hiszek hiszel hisz hiszünk hisztek hisznek hitt hittem hittél hittünk
hittetek hittek hiszem hiszed hiszi hisszük hiszik higgyen higgyek higgye
hinni hinne
eszem eszel eszik eszünk esztek esznek evett ettem ettél ettünk ettetek
ettek eszi esszük eszik egyen egyek egyél együnk egyetek egyenek egye enni
enne
iszom iszol iszik iszunk isztok isznak ivott ittam ittál ittunk ittatok
ittak issza isszuk isszák igyon igyak igyál igyunk igyatok igyanak inni
inna
alszom alszol alszik alszunk alszotok alszanak aludt aludtam aludtál
aludtunk aludtatok aludtak aludjon aludni aludna
van-e vannak-e volt-e voltak-e lesz-e lesznek-e legyen-e nincs-e
nincsenek-e
"""


def _spell(stem, endings):
    return [stem + e for e in endings.split()]


# The past, conditional, imperative and present forms that the short
# listing above leaves out, spelt out from the irregular stems (hitt-:
# hitte, hitték; vitt-: vittük; igy-: igyátok). "0" is the bare stem.
_PAST_FRONT = "0 em él ünk etek ek e ed ük étek ék elek"
_PAST_BACK = "am ál unk atok ak a ad uk átok ák alak"
_PAST_INTRANSITIVE = "0 em él ünk etek ek"
_COND_FRONT = "ék él e énk étek ének ém éd é énk étek ék élek"
_COND_BACK = "ék ál a ánk átok ának ám ád á ánk átok ák álak"
_IMP_FRONT = "ek él en ünk etek enek em ed e ük étek ék elek"
_IMP_BACK = "ak ál on unk atok anak am ad a uk átok ák alak"
_INF_FRONT = "em ed ie ünk etek iük"
_INF_BACK = "om od ia unk otok iuk"
_SPELT = []
for _stem in ("hitt", "tett", "vett", "vitt", "ett"):
    _SPELT += _spell(_stem, _PAST_FRONT)
_SPELT += _spell("itt", _PAST_BACK) + ["evett", "ivott"]
for _stem in ("lett", "jött", "ment"):
    _SPELT += _spell(_stem, _PAST_INTRANSITIVE)
for _stem in ("tenn", "venn", "vinn", "hinn", "enn"):
    _SPELT += _spell(_stem, _COND_FRONT) + _spell(_stem, _INF_FRONT)
_SPELT += _spell("inn", _COND_BACK) + _spell("inn", _INF_BACK)
for _stem in ("tegy", "vegy", "vigy", "higgy", "egy"):
    _SPELT += _spell(_stem, _IMP_FRONT)
_SPELT += _spell("igy", _IMP_BACK)
_SPELT += """
tedd vedd vidd hidd edd idd tégy végy vígy
hiszed hiszitek hisszük eszed eszitek iszod isszátok teszitek veszitek
viszitek eszel iszol
""".split()
_SPELT = [w[:-1] if w.endswith("0") else w for w in _SPELT]

# The bare past stem of eszik (ett) is no word: its third person is evett.
IRREGULAR_FORMS = frozenset(_FORMS.split()) | frozenset(
    w for w in _SPELT if w not in ("egy", "ett"))

# The irregular forms that take the verbal prefixes (levett, elhitte,
# megette, bejött, elment, kialudt); not those of van, whose prefixed
# forms are few and listed (megvan).
PREFIXED_FORMS = frozenset(w for w in IRREGULAR_FORMS if not w.endswith("-e") and w not in
                           frozenset("""
vagyok vagy van vagyunk vagytok vannak voltam voltál volt voltunk voltatok
voltak volna légy levő lévő lenni lennie lenniük lenne lennék lennél lennénk
lennétek lennének legyen legyek legyél legyünk legyetek legyenek egy
""".split()))

# Alternating stems that neither a dropped nor a shortened vowel makes: the
# vowel drops and the consonants change places (teher: terhet, pehely:
# pelyhek), or the vowel drops and the one before it shortens (lélek:
# lelkek).
ALTERNATING_STEMS = {
    "teher": "terh", "pehely": "pelyh", "kehely": "kelyh", "lélek": "lelk",
}

# Short lemmas that the headword list lacks: lemmas of three letters or
# fewer that no list knows are taken for pieces of longer words (szá, jav).
# fia is the irregular possessive of fiú (not fiúja).
SHORT_LEMMAS = frozenset("""
had oly rég fia tiéd abc
""".split())

# The infinitive stems of the irregular verbs (tenni, venni, vinni, hinni,
# menni, enni, inni: tennem, vinnéd, innunk): verbs of three letters or
# fewer, but no pieces of longer words.
INFINITIVE_STEMS = frozenset("""
ten ven vin hin men en in
""".split())

# The words whose last long vowel shortens before the vowel-initial endings
# (víz: vizet, madár: madarat, út: utat); compounds ending in one of them
# do the same (fájlnév: fájlnevet, vasút: vasutat). Most words keep the
# long vowel (új: újat, kép: képet, tár: tárat), so the unaccented forms of
# web text (ujat, kepet) make no stem of them.
SHORTENING_LEMMAS = frozenset("""
madár szamár nyár sár agár bogár kanál pohár sugár kosár mocsár darázs
parázs fazék kerék derék fenék szekér tenyér kenyér gyökér levél kötél
fedél szemét tehén egér veréb szél tél dél fél hét nyél tér ér bél dér ég
kéz név víz híd ín nyíl tűz nyúl út kút rúd lúd úr ész mész szén nehéz
kevés cserép
""".split())
# The short ones that end compounds as well (vasút, verőér, hajszálér).
_SHORTENING_TAILS_OF_TWO = ("út", "úr", "ér")


def shortens(lemma):
    """True when the lemma's last long vowel shortens in its stem."""
    if lemma in SHORTENING_LEMMAS:
        return True
    return any(lemma.endswith(x) and len(lemma) - len(x) >= 3 and
               (len(x) >= 3 or x in _SHORTENING_TAILS_OF_TWO)
               for x in SHORTENING_LEMMAS)


# Stems whose endings need a v or a changed stem (tó: tavat, jármű:
# járművet, derék: derekat), with the vowel-initial variants they take.
# The lemma keeps its other endings (tóban, járműben, derékban), and drops
# the accusative, plural and possessive that its own spelling would give
# (tót, járműt, deréket), unless it is listed as keeping them (szó: szót,
# szavak; falu: falut, falvak).
STEM_PARADIGMS = {
    "tó": ("tav", "acc-a plural-a poss-a adj-s-aB"),
    "ló": ("lov", "acc-a plural-a poss-a adj-s-aB"),
    "hó": ("hav", "acc-a plural-a poss-a adj-s-aB"),
    "szó": ("szav", "acc-a plural-a poss-a"),
    "fű": ("füv", "acc-e plural-e poss-e adj-s-eF"),
    "mű": ("műv", "acc-e plural-e poss-e"),
    "kő": ("köv", "acc-e plural-e poss-e adj-s-eF"),
    "tő": ("töv", "acc-e plural-e poss-e"),
    "cső": ("csöv", "acc-e plural-e poss-e adj-s-eF"),
    "jármű": ("járműv", "acc-e plural-e poss-e"),
    "falu": ("falv", "plural-a poss-a"),
    "derék": ("derek", "acc-a plural-a poss-a adj-s-aB"),
    "teher": ("terh", "acc-e plural-e poss-e"),
    "lélek": ("lelk", "acc-e plural-e poss-e adj-s-eF"),
    "vétek": ("vétk", "acc-e plural-e poss-e"),
    "víz": ("viz", "acc-e plural-e poss-e adj-s-eF"),
    "tűz": ("tüz", "acc-e plural-e poss-e adj-s-eF"),
    "elég": ("eleg", "acc-e poss-e"),
}
# elég is a verb too (elégek, eléget: el + ég).
_KEEP_OWN = frozenset(["szó", "falu", "elég"])
_STEM_FAMILIES = ("acc", "plural", "plural2", "poss")

# The superessive of the v-stems, which takes the stem (tavon, lovon,
# füvön) while the other cases take the lemma (tóban, lóra).
STEM_SUPERESSIVES = frozenset("tavon lovon havon füvön kövön tövön csövön".split())

# Listed words that are verbs as well as nouns (tár: kitárta, tártak),
# verbs that the web text shows mostly as typos of another (lep of lép:
# meglepett, lepte), and short headword verbs whose infinitive it lacks
# (vét: vétettünk).
VERBS_TOO = ("tár", "lep", "vét", "meglep", "ellep")
# Verbs that take no verbal prefix: with one, the forms of lep would pass
# for lép typed without its accent (lelepsz, kilepett); its prefixed verbs
# are listed.
_NO_PREFIX = frozenset(["lep", "meglep", "ellep"])
# Verbs that are nouns as well (él: élen, élére, élei).
NOUNS_TOO = ("él",)
# Past participles of vowel-final verbs (fő: főtt, sző: szőtt), which
# the verb's past does not make: adjectives (főttek, főttet, főttebb).
PARTICIPLES = ("főtt", "szőtt", "lőtt")
# The possessives of fiú, made of the stem fi- (fia, fiunk, fiaim), with
# their cases and accusative (fiát, fiunkat, fiainak).
POSSESSIVE_FORMS = dict(
    [(w, "case-B acc-a") for w in "fiam fiad fiunk fiatok fiuk fiaim fiaid fiaink "
     "fiaitok fiaik".split()] + [("fia", "case-B acc-t"), ("fiai", "case-B acc-t")])
# Case endings that the headwords list as words (vel, ban; grammar text
# writes them alone: a -ban, -ben rag): they take no verbal prefix, which
# would let slips pass (level for levél as le + vel).
CASE_ENDINGS = frozenset("""
ban ben ból ből ról ről nál nél tól től nak nek hez höz val vel
""".split())
# Bound nouns with possessives only (hón: hóna alatt, hónom alá).
POSSESSIVE_ONLY = {"hón": "poss-o"}


def _flags(registry, names):
    return "".join(registry.flag_of[n] for n in names.split())


def _compound_heads(entries, lemma, forbidden):
    """The words of the entries that end in `lemma` after a first part of
    three letters or more that is a word with flags (gépjármű, halastó),
    but not participles in -ó/-ő of a verb (tartó, gyártó)."""
    out = []
    for w, f in entries.items():
        if len(w) < len(lemma) + 3 or not w.endswith(lemma) or w != w.lower() or \
                f.startswith(forbidden):
            continue
        head = w[:-len(lemma)]
        hf = entries.get(head)
        if not hf or hf.startswith(forbidden):
            continue
        if w[-1] in "óő" and any(entries.get(v) and v != head for v in (w[:-1], w[:-1] + "ik")):
            continue
        out.append(w)
    return out


def add_compound_stems(entries, stems, evidence, forbidden="!"):
    """Gives the listed compounds that end in a lemma with a bound stem
    (`stems`: {stem: lemma}) the stem of their own, when the web text shows
    it (oklevél: oklevelet, főtér: főterén): the compound analysis finds
    them only when the first part starts compounds, and ok- or fő- start
    none. Returns the stems added."""
    by_lemma = {}
    for stem, lemma in stems.items():
        if entries.get(stem, "").startswith(forbidden) and len(lemma) >= 2:
            by_lemma.setdefault(lemma, []).append(stem)
    added = []
    for w in sorted(entries):
        f = entries[w]
        if w != w.lower() or f.startswith(forbidden) or "-" in w:
            continue
        for i in range(2, len(w) - 1):
            head, lemma = w[:i], w[i:]
            if lemma not in by_lemma or len(lemma) < 3 and len(head) < 3:
                continue
            for stem in by_lemma[lemma]:
                own = head + stem
                if own in entries or not any(
                        own + e in evidence for e in
                        ("et", "ek", "e", "at", "ak", "a", "ot", "ok", "öt", "ök", "ei", "ai")):
                    continue
                entries[own] = entries[stem]
                added.append(own)
            break
    return added


def add_irregular_paradigms(registry, entries, evidence, forbidden="!"):
    """Gives the entries the hand-written irregular paradigms above: the
    stems with their variants (also for the compounds ending in them that
    the web text does not show with the lemma's own endings: gépjárművet,
    not autavat next to autót), the nouns and verbs of two kinds, and
    the prefixes on the irregular verb forms. Returns the words changed."""
    import flags
    import regular
    done = []
    fam = lambda x: registry.variant_of[x].family if x in registry.variant_of else None

    def drop_own(w):
        entries[w] = "".join(x for x in entries[w] if fam(x) not in _STEM_FAMILIES)

    for lemma, (stem, names) in sorted(STEM_PARADIGMS.items(), key=lambda kv: -len(kv[0])):
        f = entries.get(lemma)
        if f is None or f.startswith(forbidden):
            continue
        # (word, its stem, whether the stem's forms replace the word's own)
        words = [(lemma, stem, lemma not in _KEEP_OWN)]
        for w in sorted(_compound_heads(entries, lemma, forbidden)):
            head = w[:-len(lemma)]
            own = any(w + e in evidence for e in ("t", "k", "ja", "je", "ját", "jét"))
            shown = any(head + stem + e in evidence
                        for e in ("et", "ek", "e", "at", "ak", "a", "ei", "ai"))
            # The split may be chance (tepertő is no teper + tő): the word
            # keeps its own forms unless the web text shows the stem's.
            if not own or shown:
                words.append((w, head + stem, shown and lemma not in _KEEP_OWN))
        for w, s, replace in words:
            wf = entries[w]
            extra = _flags(registry, names)
            if not {flags.COMPOUND_FLAG, flags.COMPOUND_LAST_FLAG}.isdisjoint(wf):
                extra += flags.COMPOUND_LAST_FLAG
            old = entries.get(s)
            if old is None:
                entries[s] = forbidden + extra
            else:
                entries[s] = old + "".join(x for x in extra if x not in old)
            if replace:
                drop_own(w)
            # The possessive listed as a lemma of its own (járműve, tava)
            # is a form of the stem now.
            for x in (s + "e", s + "a"):
                if entries.get(x) and any(fam(y) for y in entries[x]) and \
                        x not in STEM_PARADIGMS:
                    del entries[x]
            done.append(w)
    for w in sorted(STEM_SUPERESSIVES):
        entries.setdefault(w, "")
    for w in VERBS_TOO:
        f = entries.get(w, "")
        extra = regular.regular_verb_flags(registry, w) + (
            "" if w in _NO_PREFIX else flags.VERB_PREFIX_FLAG)
        entries[w] = f + "".join(x for x in extra if x not in f)
        done.append(w)
    for w in NOUNS_TOO:
        f = entries.get(w, "")
        extra = regular.noun_flags(registry, w)
        entries[w] = f + "".join(x for x in extra if x not in f)
        done.append(w)
    for w in PARTICIPLES:
        f = "".join(x for x in entries.get(w, "") if fam(x) is None)
        entries[w] = regular.adjective_flags(registry, w) + f
        done.append(w)
    for w, names in sorted(list(POSSESSIVE_ONLY.items()) + list(POSSESSIVE_FORMS.items())):
        f = entries.get(w, "")
        entries[w] = f + "".join(x for x in _flags(registry, names) if x not in f)
        done.append(w)
    for w in sorted(CASE_ENDINGS):
        f = entries.get(w)
        if f is not None and flags.VERB_PREFIX_FLAG in f:
            entries[w] = "".join(x for x in f if x != flags.VERB_PREFIX_FLAG)
            done.append(w)
    for w in sorted(PREFIXED_FORMS):
        f = entries.get(w, "")
        if f.startswith(forbidden):
            continue
        if flags.VERB_PREFIX_FLAG not in f:
            entries[w] = f + flags.VERB_PREFIX_FLAG
    return done
