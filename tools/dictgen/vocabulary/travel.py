"""Travel and geography: lodging, travel and wine regions."""

NOUNS = """
üdülőváros kilátópont turistatérkép apartman hostel szuvenír recepciós
villamosvezető taxisofőr borkészítés borkóstoló borkóstolás pincészet
idegenvezetés kulcsosház szabadstrand városnézés
fürdőkomplexum nyugdíjasklub
előszezon magánszállás stég fövény skanzen charterjárat
pótjegy desztináció síterep sícentrum borospince várrom
"""

# csekkol takes be- and ki- through the verbal prefixes.
VERBS = """
csekkol
"""

ADJECTIVES = """
fapados
"""
