"""Government and municipal notices: property, utilities, schools and
families."""

NOUNS = """
ingatlanhasználó szelektív óvodás iskolás kisiskolás
középiskolás főiskolás
"""

ADJECTIVES = """
díjköteles díjmentes nagycsaládos egyszülős óvodáskorú iskoláskorú
"""
