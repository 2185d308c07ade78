"""Everyday life and modern literature: family, home, feelings and
colloquial words."""

NOUNS = """
dédnagymama dédnagyapa dédunoka garzon szeplő szárítógép muter ofő
gardrób uzsonnásdoboz cipősszekrény
bevásárlólista tusfürdő ágyneműhuzat plüssmaci legó
ventilátor rezsó kaniszter szigszalag plexi babzsák bőrkesztyű
füldugó gyapjúsál pikniktakaró villanyvezeték pellet tanszer webshop
hipermarket ingatlanos ingatlanközvetítő ingatlaniroda négyzetméterár
cirkó cumisüveg dédszülő hűtőmágnes keresztfiú macskaalom okostévé
szudoku társasházkezelő
tévé csetelés emoji mém mobilnet okoshangszóró képernyőzár netbolt podcastos
szuterén glett villanyóra barkácsáruház csavar dübel imbuszkulcs
dekopírfűrész téglalakás
mézeskalácsos kontroller targoncás diszkont generálkivitelező
ingatlanfejlesztő műkörmös kamionos téligumi nyárigumi traffipax parka
mokaszin konfirmáció pénzügyes
pelenkázó rágóka fejőgép
"""

ADJECTIVES = """
spéci
zsúpfedeles gyorséttermi
szférikus látens nonprofit
görögkatolikus
karcálló
"""

VERBS = """
féltékenykedik trappol tápászkodik
betlehemezik fényképezkedik unokázik
rezdül
laminál
csetel videózik bannol pötyög lenémít némít lep fotóz altat terül szállásol
felkél kikél
réved sápad hűsöl csobban kacarászik vihorászik bazsalyog somolyog hüppög
sápítozik bóklászik ődöng andalog sétafikál szöszöl kotorászik
epilál gyantáz
"""

# Interjections and colloquial greetings.
WORDS = """
hopp kösz köszi ahá hétvégente hej
ébren valamerről ekként
másütt
"""
