"""Travel and geography: lodging, travel and wine regions."""

NOUNS = """
üdülőváros kilátópont turistatérkép apartman hostel szuvenír recepciós
villamosvezető taxisofőr borkészítés borkóstoló borkóstolás pincészet
"""

# csekkol takes be- and ki- through the verbal prefixes.
VERBS = """
csekkol
"""
