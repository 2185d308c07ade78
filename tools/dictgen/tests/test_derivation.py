"""The derivational classes added after the paradigms: which lemmas and
flags each pass adds, and the words it must not let through."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import analyser  # noqa: E402
import derivation  # noqa: E402
import flags  # noqa: E402
import hungarian  # noqa: E402
import regular  # noqa: E402

REGISTRY = flags.Registry()
V = flags.VERB_PREFIX_FLAG


def fixture():
    """A few lemmas with the flags the build gives them."""
    verb = lambda w: regular.regular_verb_flags(REGISTRY, w) + V  # noqa: E731
    noun = lambda w: regular.noun_flags(REGISTRY, w)  # noqa: E731
    adj = lambda w: regular.adjective_flags(REGISTRY, w)  # noqa: E731
    fl = REGISTRY.flag_of
    return {
        "zavar": verb("zavar"), "forr": verb("forr"), "ellenőriz": verb("ellenőriz"),
        "befejez": verb("befejez"), "ír": verb("ír"), "megy": verb("megy"),
        "rögzít": verb("rögzít"),
        "fotóz": verb("fotóz"), "korlátoz": verb("korlátoz"),
        "fotó": noun("fotó"), "korláto": noun("korláto"),
        # Participles listed as nouns, with and without a verbal prefix.
        "zavart": fl["case-B"] + fl["acc-a"] + fl["plural-a"],
        "kiforrott": fl["case-B"] + fl["acc-a"] + fl["plural-a"],
        # A noun in -t that is no participle.
        "kert": noun("kert"),
        "megbízhatatlan": fl["case-B"] + fl["acc-o"],
        "élénk": adj("élénk"), "szürke": adj("szürke"), "magyar": adj("magyar"),
        "szürkül": regular.regular_verb_flags(REGISTRY, "szürkül"),
        "képes": fl["case-F"], "szegény": fl["case-F"],
        "unokázik": verb("unokázik"), "bújik": verb("bújik"), "főz": verb("főz"),
        "fős": "", "órás": noun("órás"), "ember": noun("ember"),
        "zavaros": adj("zavaros"),
        "idegesítő": adj("idegesítő"), "közkeletű": adj("közkeletű"),
        "hosszú": adj("hosszú"), "olvasó": noun("olvasó"),
        "bizonytalan": adj("bizonytalan"), "világos": adj("világos"),
        "vitt": "", "volt": "", "gyere": "",
    }


WEB = {"élénkülni", "szürkülés", "magyarul", "ellenőriztetni", "befejeztette",
       "megyetek", "rögzíttetni", "világosulttá",
       "befejeztetése"}


def accepted(entries):
    an = analyser.Analyser(REGISTRY.rules, entries)
    return an.derives


class DerivationTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.entries = fixture()
        before = dict(cls.entries)
        derivation.add_derivations(REGISTRY, cls.entries, WEB,
                                   accepted(before), log=lambda *_: None)
        cls.derives = accepted(cls.entries)

    def test_derived_words_pass(self):
        for w in ("zavartabb", "zavartabbá", "zavartsága", "kiforrottsága",
                  "kiforrottabb", "megbízhatatlanabbá", "élénkült", "élénkülnünk",
                  "felélénkült", "beszürkült", "ellenőriztetnie",
                  "ellenőriztette", "befejeztetni", "fotózik", "fotózni",
                  "unokázós", "bebújós", "főzősek", "tizenkétfős", "kétfősre",
                  "huszonnégyórás", "másfélórás", "háromfősek",
                  "elbizonytalanodik", "elbizonytalanodott", "bizonytalanodás",
                  "megvilágosulttá",
                  "világosulás", "legzavartabb", "legkiforrottabbak",
                  "befejeztetés", "befejeztetett", "elvitt", "továbbvitt",
                  "idegesítőbb", "legidegesítőbbek", "közkeletűbb"):
            self.assertTrue(self.derives(w), w)

    def test_no_route_for_junk(self):
        # A noun in -t is no participle; the -ul adverb makes no verb; an
        # irregular verb's own forms (megyetek) make no causative; a
        # consonant stem's -oz takes no -ik.
        for w in ("kertebb", "kertség", "magyarult", "magyarulni", "megyetni",
                  "korlátozik", "zavarság"):
            self.assertFalse(self.derives(w), w)

    def test_causative_forms_near_the_verbs_are_refused(self):
        # Slips of the verb's own past (befejezett, rögzítettem, kapta)
        # that the causative would spell.
        for w in ("befejeztet", "befejeztettek", "rögzíttetem", "rögzíttetni",
                  "kibefejeztetni"):
            self.assertFalse(self.derives(w), w)

    def test_prefix_only_on_verbs(self):
        for w in ("megzavartabb", "kiélénk", "megszürke", "bekép", "kiórás",
                  # the superlative needs the comparative; "to be" and
                  # gyere take no prefix
                  "legzavart", "bevolt", "begyere",
                  # hosszabb; a noun in -ó has no degrees
                  "hosszúbb", "olvasóbb",
                  # an -odik verb of an adjective of another shape needs
                  # a web form
                  "élénkedik", "magyarodik",
                  # zavaros with the vowel made long
                  "zavarós"):
            self.assertFalse(self.derives(w), w)

    def test_numbers_join_measures_only(self):
        # A number run together with a noun stays a slip; a measure takes
        # no degrees.
        for w in ("kétember", "háromóra", "kétórásabb", "kétfősebb", "kétfősség",
                  "tizenkettőfős"):
            self.assertFalse(self.derives(w), w)

    def test_compound_end_adjectives(self):
        for w in ("képes", "szegény"):
            self.assertIn(flags.COMPOUND_LAST_FLAG, self.entries[w])
        self.assertNotIn(flags.COMPOUND_LAST_FLAG, self.entries["kert"])


class NumberWordsTest(unittest.TestCase):
    def test_number_words(self):
        words = derivation.number_words()
        for w in ("egy", "tíz", "tizenkét", "huszonhárom", "kilencvenkilenc",
                  "ötszáz", "másfél", "több"):
            self.assertIn(w, words)
        for w in ("tizen", "huszon", "tízkét", "kettő"):
            self.assertNotIn(w, words)
        self.assertEqual(len(words), len(set(words)))


class CausativeShapeTest(unittest.TestCase):
    def test_causative_of(self):
        B, F = hungarian.BACK_HARMONY, hungarian.FRONT_HARMONY
        for verb, h, want in (("ír", B, "írat"), ("vág", B, "vágat"),
                              ("lát", B, "láttat"), ("tanít", B, "taníttat"),
                              ("ellenőriz", F, "ellenőriztet"),
                              ("dolgozik", B, "dolgoztat"), ("fő", F, None)):
            self.assertEqual(derivation.causative_of(verb, h), want, verb)


if __name__ == "__main__":
    unittest.main()
