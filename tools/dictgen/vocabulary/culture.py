"""Culture: film, music, theatre, literature, visual arts and museums."""

NOUNS = """
mozibemutató novellista novelláskötet sikerkönyv színművésznő performansz
hiphop rapper fotós fotográfus expresszionizmus avantgárd
neoavantgárd dokumentumfilmes kurátor csellóművész artmozi
memoár
xilofon tangram didzseridu kerekasztal pódiumbeszélgetés troll
"""

ADJECTIVES = """
szimfonikus
tradicionális melankolikus
"""
