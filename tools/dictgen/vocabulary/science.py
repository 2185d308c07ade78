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
lítium xenon radon arzén rubídium cirkónium nióbium molibdén technécium
ruténium indium neodímium európium gadolínium volfrám polónium tórium
nitrogén oxigén hidrogén andezit riolit kalcit citrin peridot alexandrit
tektonika troposzféra anticiklon passzát asztrofizika szupernóva pulzár
parszek oxid hidroxid fruktóz szacharóz laktóz fullerén grafén mitokondrium
kloroplasztisz fotoszintézis archea nyitvatermő zárvatermő hipotézis
szakcikk tanszék integrál zoológia klimatológia oceanográfia nyelvészet
milliszekundum szervómotor bionika
"""

ADJECTIVES = """
cuki trendi túlárazott
karbonsemleges
bionikus
"""

VERBS = """
guglizik szelfizik bicajozik blogol vlogol
streamel
"""
