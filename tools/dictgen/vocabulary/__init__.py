"""The everyday vocabulary by field, one module each. Every module lists
NOUNS, ADJECTIVES, VERBS and WORDS in the sense of everyday_vocabulary.py;
the lists below join them in a fixed order. The numerals also list their
irregular forms (FORMS)."""

from . import (culture, food, government, health, life, nature, news, numerals, science,
               sport, travel)

FIELDS = (culture, food, government, health, life, nature, news, numerals, science, sport,
          travel)


def _joined(name):
    return [w for field in FIELDS for w in getattr(field, name, "").split()]


NOUNS = _joined("NOUNS")
ADJECTIVES = _joined("ADJECTIVES")
VERBS = _joined("VERBS")
WORDS = _joined("WORDS")
FORMS = list(numerals.FORMS)
