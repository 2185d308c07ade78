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

IRREGULAR_FORMS = frozenset(_FORMS.split())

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
