"""Government and municipal notices: property, utilities, schools and
families."""

NOUNS = """
ingatlanhasználó óvodás iskolás kisiskolás
középiskolás főiskolás
otthonfelújítás inkasszó hatálybalépés minimálbér
kintlevőség
igazgatóhelyettes óvónéni dadus röpdolgozat üzenőfüzet zárthelyi beadandó
másodéves felsőbbéves
"""

ADJECTIVES = """
szelektív díjköteles díjmentes nagycsaládos egyszülős óvodáskorú iskoláskorú
nemperes
"""

VERBS = """
akadálymentesít
"""
