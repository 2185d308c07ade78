"""News: politics, economy, law and crime, weather and transport."""

NOUNS = """
rezsicsökkentés vonatpótló árhullám villamosjárat motoros
"""

ADJECTIVES = """
uniós ónos napsütéses csapadékos életveszélyes
"""
