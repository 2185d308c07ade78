"""Encyclopedia articles: history, nature, biology, geology and religion."""

NOUNS = """
várispán csalogány gyertyán teknős kőzetlemez
ősmaradvány
obszidián magma tanúhegy
"""

ADJECTIVES = """
őshonos
"""

VERBS = """
csatázik
"""
