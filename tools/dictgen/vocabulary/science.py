"""Science and technology for the general public, and the words of the
web and of online shopping."""

NOUNS = """
applikáció app drón hatótáv kibertámadás okosotthon okosóra robotika szmog
őssejt exobolygó meteorit kriptovaluta bitcoin startup influenszer blogger
vlogger vlog komment lájk logó napkollektor hőszivattyú házhozszállítás
leárazás feliratkozó fesztiválozó marketinges fitnesz aerobik járólap
vírusirtó videokonferencia okoseszköz
elektromotor higrométer
automatizáció digitalizáció elektromobilitás
"""

ADJECTIVES = """
cuki trendi túlárazott
karbonsemleges
"""

VERBS = """
guglizik szelfizik bicajozik blogol vlogol
streamel
"""
