"""Encyclopedia articles: history, nature, biology, geology and religion."""

NOUNS = """
várispán csalogány gyertyán teknős kőzetlemez
"""

ADJECTIVES = """
őshonos
"""

VERBS = """
csatázik
"""
