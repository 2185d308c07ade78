"""Hyphenated forms: the question particle on verb forms, numeral and
nationality ranges, and hyphenated nouns as first parts; and the forms that
the hyphen must not let through."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import flags  # noqa: E402
import hyphenated  # noqa: E402


def build(entries):
    registry = flags.Registry()
    entries = dict(entries)
    hyphenated.add_hyphenated(registry, entries)
    return registry, entries


def forms(registry, entries, word):
    return set(registry.rules.expand(word, entries[word]))


class QuestionParticleTest(unittest.TestCase):
    # verb, its flags (variant names), forms it must give, forms it must not
    CASES = [
        ("ébred", ("present-F0", "past-F-t", "cond-F0", "imp-F"),
         {"ébredünk-e", "ébredtünk-e", "ébrednénk-e", "ébredjünk-e",
          "ébredtél-e", "ébrednek-e", "ébredhetünk-e"},
         {"ébredni-e", "ébredő-e", "ébredve-e", "ébrednünk-e", "ébredünk-e-e"}),
        ("olvas", ("present-B0", "past-B-t"),
         {"olvasod-e", "olvastuk-e", "olvastátok-e"},
         {"olvasva-e", "olvasható-e", "olvashatatlan-e"}),
        ("ház", ("case-B", "acc-a", "plural-a"),
         {"házban-e", "házat-e", "házak-e", "házakban-e"},
         {"ház-e-e", "házban-e-e"}),
    ]

    def test_finite_forms_only(self):
        for verb, names, good, bad in self.CASES:
            with self.subTest(verb=verb):
                registry = flags.Registry()
                fl = "".join(registry.flag_of[n] for n in names)
                hyphenated.add_question_particle(registry)
                got = set(registry.rules.expand(verb, fl))
                self.assertEqual(good - got, set())
                self.assertEqual(bad & got, set())


class RangesTest(unittest.TestCase):
    def test_numerals_and_nations_pair_only_with_their_kind(self):
        registry, entries = build({"két": "", "négy": "", "negyedik": "",
                                   "ötödik": "", "horvát": "", "szlovén": "",
                                   "kastély": flags.COMPOUND_FLAG})
        self.assertIn("két-négy", forms(registry, entries, "négy"))
        self.assertIn("negyedik-ötödik", forms(registry, entries, "ötödik"))
        self.assertIn("horvát-szlovén", forms(registry, entries, "szlovén"))
        junk = set()
        for w in entries:
            junk |= set(registry.rules.expand(w, entries[w]))
        for bad in ("két-kastély", "negyedik-négy", "horvát-négy", "két-ötödik"):
            self.assertNotIn(bad, junk)


class FirstPartTest(unittest.TestCase):
    def test_hyphenated_nouns_start_compounds_but_verbs_do_not(self):
        registry = flags.Registry()
        verb = registry.flag_of["present-B0"]
        _, entries = build({"e-mail": registry.flag_of["case-B"], "szén-dioxid": "",
                            "adják-veszik": verb, "rossz-szó": "!"})
        first = flags.COMPOUND_FIRST_FLAG
        self.assertEqual(entries.get("e-mail-"), first)
        self.assertEqual(entries.get("szén-dioxid-"), first)
        # Only with the hyphen: e-mailcím is a slip for e-mail-cím.
        self.assertNotIn(first, entries["e-mail"])
        self.assertNotIn("adják-veszik-", entries)
        self.assertNotIn("rossz-szó-", entries)

    def test_pairs_take_the_endings_of_their_last_part(self):
        _, entries = build({"ár": "", "érték": "AB", "oda": "", "vissza": ""})
        self.assertEqual(set(entries["ár-érték"]), set("AB" + flags.QUESTION_FLAG))
        self.assertIn("oda-vissza", entries)
        self.assertNotIn("ide-oda", entries)  # ide is not in the table


class HyphenatedLastPartTest(unittest.TestCase):
    def test_compound_nouns_end_hyphenated_compounds_only(self):
        registry = flags.Registry()
        noun = registry.flag_of["case-F"] + registry.flag_of["acc-e"]
        verb = registry.flag_of["present-F0"]
        y, last = flags.COMPOUND_FLAG, flags.COMPOUND_LAST_FLAG
        _, entries = build({
            "űr": noun, "távcső": noun + y, "űrtávcső": noun + verb,
            "hangos": noun, "abban": "", "hangosabban": noun,  # no noun at the end
            "ki": noun + y, "csoda": noun + y, "kicsoda": noun,  # verbal prefix
            "hegy": noun + y, "csúcs": noun + y, "hegycsúcs": noun + y,  # has its place
            "rossz": noun + y, "rosszcsúcs": noun + "!",
        })
        # The hyphenated entry ends compounds with the nominal endings only.
        self.assertEqual(set(entries["-űrtávcső"]), set(noun + last))
        self.assertNotIn(last, entries["űrtávcső"])
        for w in ("hangosabban", "kicsoda", "hegycsúcs", "rosszcsúcs", "távcső"):
            self.assertNotIn("-" + w, entries, w)


class UnitEndingTest(unittest.TestCase):
    # reading word, its variants, a unit, endings it must get, must not get
    CASES = [
        ("fok", ("case-B", "acc-o", "plural-o"), "°C",
         {"ra", "on", "kal", "os", "ot", "ban", "ká"}, {"re", "val", "en", "kat", "kor"}),
        ("gramm", ("case-B", "acc-o", "plural-o"), "kg",
         {"mal", "má", "ot", "os", "ra"}, {"al", "á", "val", "mé"}),
        ("óra", ("case-B", "acc-t", "plural-o"), "kWh",
         {"t", "val", "s", "ra", "vá"}, {"át", "ával", "ás", "ák", "ké"}),
    ]

    def test_units_take_the_endings_of_the_word_they_are_read_as(self):
        for reading, names, unit, good, bad in self.CASES:
            with self.subTest(unit=unit):
                registry = flags.Registry()
                fl = "".join(registry.flag_of[n] for n in names)
                _, entries = build({reading: fl})
                got = {w[len(unit) + 1:] for w in entries if w.startswith(unit + "-")}
                self.assertEqual(good - got, set())
                self.assertEqual(bad & got, set())
                self.assertNotIn(flags.COMPOUND_FIRST_FLAG, entries[unit])

    def test_lower_case_abbreviations_start_hyphenated_compounds(self):
        first = flags.COMPOUND_FIRST_FLAG
        _, entries = build({"szja": flags.HYPHENATED_FLAG, "tb": "!", "áfa": "",
                            "Eb-t": ""})
        self.assertEqual(entries["Eb-"], first)  # known by its endings only
        # szja-bevallás only with the hyphen; áfakulcs solid as well.
        self.assertEqual(entries["szja-"], first)
        self.assertNotIn(first, entries["szja"])
        self.assertIn(first, entries["áfa"])
        self.assertEqual(entries["tb"], "!")
        self.assertNotIn("tb-", entries)


class ForeignEndingTest(unittest.TestCase):
    def test_foreign_final_letters_take_the_hyphenated_endings(self):
        registry = flags.Registry()
        noun = registry.flag_of["case-B"]
        q = flags.QUESTION_FLAG
        _, entries = build({"spray": q, "office": "", "recece": q, "pince": q,
                            "say": noun, "policy": "!", "pray": q})
        hyph, last = flags.HYPHENATED_FLAG, flags.COMPOUND_LAST_FLAG
        for w in ("spray", "office"):
            self.assertTrue({hyph, last} <= set(entries[w]), w)
        # Hungarian endings, a word with a paradigm, a forbidden word, and a
        # short one that a slip makes of a longer one (orrpray-k).
        for w in ("recece", "pince", "say", "policy", "pray"):
            self.assertNotIn(hyph, entries[w], w)


if __name__ == "__main__":
    unittest.main()
