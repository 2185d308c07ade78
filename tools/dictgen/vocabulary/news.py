"""News: politics, economy, law and crime, weather and transport."""

NOUNS = """
rezsicsökkentés vonatpótló árhullám villamosjárat motoros uniós
"""

ADJECTIVES = """
ónos napsütéses csapadékos életveszélyes
"""
