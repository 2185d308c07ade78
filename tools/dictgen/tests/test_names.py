"""Proper names, units and abbreviations, and the product-name filter."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import analyser  # noqa: E402
import flags  # noqa: E402
import names  # noqa: E402
import organisations  # noqa: E402
import people  # noqa: E402
import places  # noqa: E402
import product_filter  # noqa: E402
import text  # noqa: E402

B, F, R = "B", "F", "R"


class ShapeTest(unittest.TestCase):
    def test_harmonies(self):
        for name, expected in [
                ("Győr", (R,)), ("Szeged", (F,)), ("Pécs", (F,)), ("Vác", (B,)),
                ("Kecskemét", (F,)), ("Petőfi", (F,)), ("Tamási", (B,)),
                ("Lenti", (F,)),
                # é after a back vowel: usage goes either way.
                ("Athén", (B, F)), ("Bátaszék", (B, F)),
                # The last part decides.
                ("Kelet-Európa", (B,)), ("Rákospalota-Újpest", (F,))]:
            with self.subTest(name=name):
                self.assertEqual(expected, names.harmonies(name))

    def test_accusative(self):
        registry = flags.Registry()
        for name, expected in [
                ("Győr", "acc-t"), ("Tata", "acc-t"), ("Tihany", "acc-t"),
                ("Kiskunhalas", "acc-t"), ("Budapest", "acc-e"), ("Paks", "acc-o"),
                ("Budaörs", "acc-ö"), ("Miskolc", "acc-o"), ("Tallinn", "acc-t")]:
            with self.subTest(name=name):
                got = names.accusative_flags(registry, name, names.harmonies(name))
                self.assertEqual(registry.flag_of[expected], got)

    def test_i_adjective(self):
        for name, adj in [("Budapest", "budapesti"), ("Eger", "egri"),
                          ("Nyíregyháza", "nyíregyházi"), ("Sándorfalva", "sándorfalvi"),
                          ("Tata", "tatai"), ("Tamási", "tamási"),
                          ("Mórahalom", "mórahalmi"), ("Kelet-Európa", "kelet-európai")]:
            with self.subTest(name=name):
                self.assertEqual(adj, names.i_adjective(name))


class LowerCaseCopiesTest(unittest.TestCase):
    def test_only_copies_that_are_no_common_words_go(self):
        entries = {"einstein": "BD", "dezső": "", "liszt": "BG", "bácsi": "B",
                   "picassó": "!B", "Einstein": "B"}
        removed = names.lower_case_copies(
            entries, ["Einstein", "Dezső", "Liszt", "Bácsi", "Picassó"],
            common={"liszt"})
        self.assertEqual(["dezső", "einstein"], removed)
        self.assertEqual({"liszt", "bácsi", "picassó", "Einstein"}, set(entries))


class DoubleBarrelledTest(unittest.TestCase):
    def test_surnames_join_with_a_hyphen(self):
        entries = {"Tóth": "B", "rigó": "BY?", "Tóthné": "C", "szabó": "!B"}
        names.double_barrelled(entries, ["Tóth", "Rigó", "Szabó"])
        # The capitalised copy of a common word takes its endings, not its
        # right to start a compound.
        self.assertEqual("B" + flags.COMPOUND_LAST_FLAG, entries["Rigó"])
        self.assertIn(flags.COMPOUND_LAST_FLAG, entries["Tóth"])
        self.assertIn(flags.COMPOUND_LAST_FLAG, entries["Tóthné"])
        self.assertEqual(flags.COMPOUND_FIRST_FLAG, entries["Rigó-"])
        # A stem that is no word by itself stays out.
        self.assertNotIn("Szabó", entries)


class ListsTest(unittest.TestCase):
    def test_every_name_fits_the_character_set(self):
        # The word list is 8-bit: a letter outside it (São) stops the build.
        lists = [getattr(places, n) for n in dir(places) if n.isupper()] + \
            [getattr(people, n) for n in dir(people) if n.isupper()] + \
            [getattr(organisations, n) for n in dir(organisations) if n.isupper()]
        for names_ in lists:
            for name in names_:
                with self.subTest(name=name):
                    name.encode(text.ENCODING)


class NameEntriesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.registry = flags.Registry()
        fl = cls.registry.flag_of
        # A few common words: the -i adjective "bajai" is listed alone, and
        # "pápai" is one slip from the made-up word "pápái".
        # "petra" stands for a web word without endings: it does not keep
        # the name from its own.
        cls.entries = {"kiállítás": fl["case-B"] + flags.COMPOUND_FLAG,
                       "bajai": "", "pápái": "", "magyar": fl["case-B"], "petra": "",
                       # A lower-case copy of a name, as the web forms hold it.
                       "budapest": fl["case-F"],
                       # A copy that only vouches for the adjective (budai).
                       "buda": fl["case-B"] + flags.COMPOUND_FLAG}
        names.add_names(cls.registry, cls.entries, log=lambda *_: None)
        cls.an = analyser.Analyser(cls.registry.rules, cls.entries, "!")

    def check(self, table):
        for word, accepted in table:
            with self.subTest(word=word):
                self.assertEqual(accepted, self.an.derives(word))

    def test_places_take_their_local_cases(self):
        self.check([
            ("Szegeden", True), ("Szegedre", True), ("Szegedről", True),
            ("Szegedben", False), ("Győrben", True), ("Győrbe", True),
            ("Győrön", False), ("Győrre", False), ("Győrt", True), ("Győrhöz", True),
            ("Budapesten", True), ("Budapestet", True), ("Budapesttel", True),
            ("Zebegényben", True), ("Zebegényen", False), ("Tihanyban", True),
            ("Pécsen", True), ("Pécsett", True), ("Egerben", True), ("Tatán", True),
            ("Tatát", True), ("Paksot", True), ("Galántán", True), ("Kolozsváron", True),
            ("Athénban", True), ("Athénben", True), ("Bécsben", True),
            ("Magyarországon", True), ("Németországban", True), ("Ciprusra", True),
            ("Dunán", True), ("Dunában", True), ("Balatonon", True),
            ("Velencei-tavon", True), ("Tisza-tóhoz", True),
            ("Mátrában", True), ("Palócföldön", True), ("Alföldön", True),
            ("Csongrád-Csanádban", True), ("Győr-Moson-Sopronban", True),
            ("Marson", True), ("Európa-szerte", True), ("Rákospalotán", True), ("Kelet-Európában", True), ("Dél-Alföldön", True),
            ("Mórahalmon", True), ("Mórahalomon", False), ("Mórahalomhoz", True),
            ("Alpokban", True), ("Alpokat", True), ("Alpokot", False),
            ("Máramarosi-havasokat", True), ("Máramarosi-havasokot", False),
            ("Tokajban", True), ("Tokajon", False), ("Ásotthalmon", True),
            ("Ásotthalomon", False), ("Margit-szigeten", True),
            ("Margit-szigetben", False), ("Oslóban", True), ("Osloban", False),
            # Names match their capital only, and take only their own
            # local cases.
            ("szegeden", False), ("budapest", False), ("Budapestben", False),
            ("Budán", True), ("budán", False), ("buda", False),
            # Villages; most take -on/-en/-ön, those in -i and -ény -ban/-ben.
            ("Abasáron", True), ("Páhiban", True), ("Páhin", False),
            ("Herencsényben", True), ("Nagybörzsönyből", True),
            ("Széphalmon", True), ("Széphalomon", False),
            # The question particle after a case and after the name.
            ("Budapesten-e", True), ("Győrben-e", True), ("Budapest-e", True),
            ("Győrön-e", False)])

    def test_i_adjectives(self):
        self.check([
            ("egri", True), ("budapesti", True), ("budapestiek", True),
            ("budapestieknek", True), ("bátaszéki", True), ("nyíregyházit", True),
            ("athéni", True), ("kelet-európai", True), ("magyarországi", True),
            ("mórahalmi", True), ("egeri", False), ("alpesi", True),
            ("budai", True), ("budaiak", True),
            # The short name of a town in speech (csabai kolbász).
            ("csabai", True), ("vásárhelyiek", True),
            # -háza and -falva: the short adjective, and the whole stem that
            # names of institutions keep.
            ("pálházi", True), ("pálházai", True),
            # Every part capitalised, as names of wine regions and
            # institutions write it; in running text lower case.
            ("Balatonfüred-Csopaki", True), ("balatonfüred-csopaki", True),
            ("Kelet-Európai", True), ("Balatonfüred-csopaki", False),
            ("kelet-kárpáti", True), ("kelet-kárpátoki", False),
            # An adjective listed without endings gains them.
            ("bajaiak", True)])
        # Left out: a slip of a common word.
        self.assertNotIn("pápai", self.entries)
        # Capitalised before a hyphen it starts the names of landscapes
        # (Tihanyi-félsziget).
        self.assertIn(flags.COMPOUND_FIRST_FLAG, self.entries["Tihanyi-"])

    def test_people(self):
        self.check([
            ("Kossuthtal", True), ("Kossuthot", True), ("Kossuthról", True),
            ("Munkácsyval", True), ("Munkácsyt", True), ("Munkácsyé", True),
            ("Petőfihez", True), ("Petőfit", True), ("Széchenyiben", True),
            ("Semmelweissel", True), ("Ignácot", True), ("Ignáccal", True),
            ("Madáchcsal", True), ("Vörösmartyhoz", True), ("Einsteinnel", True),
            ("Shakespeare-nek", True), ("Picassóval", True), ("Picassoval", False),
            ("Félixszel", True), ("Félixel", False), ("Churchill-lel", True),
            ("Petrával", True), ("Beethovennel", True), ("Beethovennal", False),
            ("Brucknerrel", True), ("Offenbachhal", True), ("Steamen", True),
            ("Steamon", False), ("Kate-tel", True), ("Airbnb-n", True),
            # Sounds that the spelling hides, after a hyphen.
            ("Shakespeare-rel", True), ("Locke-kal", True),
            # The family in -ék.
            ("Kossuthék", True), ("Kossuthékat", True), ("Kossuthékkal", True),
            ("Petőfiéket", True), ("Vargáéknál", True), ("Vargaék", False),
            # The married name in -né.
            ("Kossuthné", True), ("Kossuthnénak", True), ("Vargánét", True),
            ("Vargané", False),
            # A doubled final letter is written again after a hyphen.
            ("Papp-pal", True), ("Kiss-sel", True)])
        # Written-out forms are the name and an ending, never a piece of
        # the name again (Munkácsyácsiban, of nem-Munkácsiban).
        self.assertEqual([], [w for w in self.entries
                              if w.startswith("Munkácsy") and "ácsi" in w[8:]])
        # Names start compounds only before a hyphen (Munkácsy-kiállítás,
        # not Munkácsykiállítás).
        for name in ("Munkácsy", "Balaton", "Kossuth"):
            with self.subTest(name=name):
                self.assertIn(flags.COMPOUND_FIRST_FLAG, self.entries[name + "-"])
                self.assertNotIn(flags.COMPOUND_FIRST_FLAG, self.entries[name])

    def test_peoples(self):
        self.check([("szlovákul", True), ("szlovákok", True), ("szlovákot", True),
                    ("németül", True), ("osztrákoknak", True)])
        # A word with case endings of its own keeps them.
        self.assertEqual(self.registry.flag_of["case-B"], self.entries["magyar"])

    def test_units_and_abbreviations(self):
        self.check([
            ("km-re", True), ("kg-os", True), ("Hgmm", True), ("EU-ban", True),
            ("NATO-hoz", True), ("ENSZ-nek", True), ("MÁV-val", True),
            ("Kft.-vel", True), ("stb.", True), ("Pl.", True),
            # Written with a full stop only.
            ("stb", False), ("Kft", False)])
        self.assertIn(flags.COMPOUND_FLAG, self.entries["NATO"])
        self.assertIn(flags.COMPOUND_FIRST_FLAG, self.entries["EU"])


class ProductFilterTest(unittest.TestCase):
    def test_names_with_endings_and_compounds_are_dropped(self):
        digests = frozenset([product_filter.digest("qwzspell")])
        entries = {"Qwzspell": "", "qwzspell-lel": "", "QWZSPELLBEN": "",
                   "qwzspellkönyvtár": "", "spell": "", "qwzs": "", "alma": ""}
        dropped = product_filter.drop_product_names(entries, digests)
        self.assertEqual(["QWZSPELLBEN", "Qwzspell", "qwzspell-lel", "qwzspellkönyvtár"],
                         dropped)
        self.assertEqual({"spell", "qwzs", "alma"}, set(entries))

    def test_digests_are_sha256(self):
        for d in product_filter.DIGESTS:
            self.assertRegex(d, "^[0-9a-f]{64}$")


if __name__ == "__main__":
    unittest.main()
