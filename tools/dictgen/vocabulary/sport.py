"""Sport: the players of each sport, match and race terms, leisure sports."""

NOUNS = """
kontratámadás félmaraton frissítőpont lesgól olimpikon pontveszteség
röplabdázó cselgáncsozó kézilabdázó kosárlabdázó vízilabdázó
jégkorongozó sprinter szett tizenegyespárbaj triplázás derbi dzsúdós
aranyérmes ezüstérmes bronzérmes kommentátor játékoskeret erőnlét
világkupa légiós triatlon triatlonista biatlon öttusa öttusázó
focilabda kapuskesztyű csapatmez mezszám strandfoci lovastúra
lovasbemutató horgász
dzsúdó aikido beállós vegyesúszás úszóválogatott
asszisztencia asztaliteniszező biatlonista boxkiállás lesállás pontkülönbség
tabellavezető üldözőboly
tizenegyespont hetesvonal távolugró magasugró
diszkoszvető tízpróba hétpróba maratonista ultramaraton duatlon ötpróba
kenus kajakos szörfös asszó szertorna gimnasztika sakkparti
pótselejtező éllovas kölcsönjátékos másodedző
bekk tripla center cserejátékos kispados
"""

VERBS = """
kosárlabdázik kézilabdázik vízilabdázik röplabdázik jégkorongozik
búvárkodik fürdőzik szaunázik
snowboardozik kajakozik pecázik
brékel
"""

ADJECTIVES = """
dobogós
rövidpályás hosszúpályás
"""
