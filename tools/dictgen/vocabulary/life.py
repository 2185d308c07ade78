"""Everyday life and modern literature: family, home, feelings and
colloquial words."""

NOUNS = """
dédnagymama dédnagyapa dédunoka garzon szeplő szárítógép muter ofő
gardrób uzsonnásdoboz cipősszekrény
"""

ADJECTIVES = """
spéci
"""

VERBS = """
féltékenykedik trappol tápászkodik
"""

# Interjections and colloquial greetings.
WORDS = """
hopp kösz köszi ahá hétvégente
"""
