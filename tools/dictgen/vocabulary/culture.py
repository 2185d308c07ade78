"""Culture: film, music, theatre, literature, visual arts and museums."""

NOUNS = """
mozibemutató novellista novelláskötet sikerkönyv színművésznő performansz
hiphop rapper fotós fotográfus expresszionizmus avantgárd
neoavantgárd dokumentumfilmes kurátor csellóművész artmozi
memoár
xilofon tangram didzseridu kerekasztal pódiumbeszélgetés troll
mezzoszoprán basszusgitáros billentyűs motetta
requiem sanzon gótika galerista színrevitel utómunka krimi
tragikomédia lektűr könyvtáros epika haiku zsűri
"""

ADJECTIVES = """
szimfonikus
tradicionális melankolikus
animációs szabadtéri
"""
