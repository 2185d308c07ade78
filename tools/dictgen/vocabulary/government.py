"""Government and municipal notices: property, utilities, schools and
families."""

NOUNS = """
ingatlanhasználó óvodás iskolás kisiskolás
középiskolás főiskolás
"""

ADJECTIVES = """
szelektív díjköteles díjmentes nagycsaládos egyszülős óvodáskorú iskoláskorú
"""

VERBS = """
akadálymentesít
"""
