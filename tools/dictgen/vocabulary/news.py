"""News: politics, economy, law and crime, weather and transport."""

NOUNS = """
rezsicsökkentés vonatpótló árhullám villamosjárat motoros
árstop utastájékoztatás kamikáze
autokrácia oligarcha revalváció stagfláció
határzár lakástűz erdőtűz bozóttűz avartűz
"""

ADJECTIVES = """
uniós ónos napsütéses csapadékos életveszélyes
"""

VERBS = """
olcsóbbodik áraz
"""
