"""The build's choices: harmony and sound rules, flag assignment from
attested forms, bound stems, and the affix model against the checker's
condition syntax."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import affixmodel  # noqa: E402
import analyser  # noqa: E402
import assign  # noqa: E402
import build  # noqa: E402
import flags  # noqa: E402
import hungarian  # noqa: E402
import misspellings  # noqa: E402

REGISTRY = flags.Registry()


class SoundRulesTest(unittest.TestCase):
    def test_stem_harmony(self):
        for word, expected in [
                ("ház", "B"), ("kert", "F"), ("bőr", "R"), ("sofőr", "R"),
                ("papír", "B"), ("kávé", "B"), ("függvény", "F"),
                ("fűszer", "F"), ("víz", "BF"), ("cél", "BF")]:
            with self.subTest(word=word):
                self.assertEqual(expected, "".join(hungarian.stem_harmonies(word)))

    def test_verb_harmony(self):
        # -ít after a rounded vowel takes front endings (tömörített); other
        # rounded stems keep theirs (kötözött).
        for stem, expected in [("tömörít", "F"), ("örökít", "F"),
                               ("kötöz", "R"), ("olvas", "B"), ("kér", "BF")]:
            with self.subTest(stem=stem):
                self.assertEqual(expected, "".join(hungarian.verb_harmonies(stem)))

    def test_doubling_and_imperative(self):
        for word, doubled, imperative in [
                ("ház", "házz", "házj"), ("rész", "réssz", "résszj"),
                ("toll", "toll", "tollj"), ("autó", "autóv", "autój"),
                ("olvas", "olvass", "olvass"), ("tanít", "tanítt", "taníts"),
                ("lát", "látt", "láss"), ("fest", "festt", "fess"),
                ("választ", "választt", "válassz"), ("ért", "értt", "érts")]:
            with self.subTest(word=word):
                self.assertEqual(doubled, hungarian.double_final(word))
                if word in ("olvas", "tanít", "lát", "fest", "választ", "ért"):
                    self.assertEqual(imperative, hungarian.imperative_stem(word))

    def test_alternate_stems(self):
        for lemma, stems in [("bokor", ["bokr"]), ("torony", ["torny"]),
                             ("víz", ["viz"]), ("madár", ["madar"]),
                             ("tó", ["tav", "tov"]), ("kert", [])]:
            with self.subTest(lemma=lemma):
                self.assertEqual(stems, assign.alternate_stems(lemma))


class ConditionTest(unittest.TestCase):
    """The model reads conditions exactly as the checker does."""

    def test_positions(self):
        for cond, word_ok, word_bad, n in [
                (".", "bármi", None, 0),
                ("[^kt]", "ház", "kert", 1),
                ("[lnrz]d", "kard", "kapd", 2),
                ("[bdgj-nrtyz][dglrz]ik", "-lik", "klik", 4),
                ("a[b", "ka", None, 1),  # the open group is dropped
        ]:
            with self.subTest(cond=cond):
                parsed = affixmodel.parse_condition(cond)
                self.assertEqual(n, len(parsed))
                rules = affixmodel.RuleSet()
                rules.add_block("SFX", "A", True, [("", "x", cond)])
                self.assertEqual([word_ok + "x"], rules.suffix_forms(word_ok, "A"))
                if word_bad:
                    self.assertEqual([], rules.suffix_forms(word_bad, "A"))

    def test_closing_bracket_alone_allows_nothing(self):
        rules = affixmodel.RuleSet()
        rules.add_block("SFX", "A", True, [("", "x", "a]")])
        self.assertEqual([], rules.suffix_forms("ka", "A"))

    def test_stem_must_outlast_the_strip(self):
        rules = affixmodel.RuleSet()
        rules.add_block("SFX", "A", True, [("a", "á", "a")])
        self.assertEqual([], rules.suffix_forms("a", "A"))
        self.assertEqual(["fá"], rules.suffix_forms("fa", "A"))


def counts_for(evidence, candidates):
    return assign.support_counts(REGISTRY.rules, set(evidence), set(candidates))


class AssignTest(unittest.TestCase):
    def test_attested_linking_vowel_wins(self):
        evidence = ["házak", "házakat", "házakban", "házat", "házban", "házhoz",
                    "botok", "botokat", "botot", "botban", "bothoz"]
        a = assign.Assigner(REGISTRY, counts_for(evidence, ["ház", "bot"]))
        names = lambda w: {REGISTRY.variant_of[x].name for x in a.noun_flags(w)}
        self.assertLessEqual({"plural-a", "acc-a", "case-B"}, names("ház"))
        self.assertLessEqual({"plural-o", "acc-o", "case-B"}, names("bot"))
        self.assertNotIn("plural-o", names("ház"))

    def test_unattested_word_gets_no_flags(self):
        a = assign.Assigner(REGISTRY, counts_for(["házban"], ["ház"]))
        self.assertEqual("", a.noun_flags("ház"))

    def test_plural_implies_case_endings(self):
        a = assign.Assigner(REGISTRY, counts_for(["fájlok"], ["fájl"]))
        names = {REGISTRY.variant_of[x].name for x in a.noun_flags("fájl")}
        self.assertEqual({"plural-o", "case-B"}, names)

    def test_either_way_stem_takes_the_harmony_its_forms_show(self):
        # é/i stems may go either way: the accusative's linking vowel
        # decides (sérvet, cinket), and with no such sign a stem with é is
        # front (gélt); back stems show back forms (célok, díjak).
        evidence = ["sérvet", "sérvek", "cinket", "gélt", "gélt", "célok", "célt", "díjak",
                    "díjat"]
        a = assign.Assigner(REGISTRY, counts_for(evidence, ["sérv", "cink", "gél", "cél",
                                                            "díj"]))
        for lemma, case in [("sérv", "case-F"), ("cink", "case-F"), ("gél", "case-F"),
                            ("cél", "case-B"), ("díj", "case-B")]:
            with self.subTest(lemma=lemma):
                names = {REGISTRY.variant_of[x].name for x in a.noun_flags(lemma)}
                self.assertIn(case, names)
                self.assertNotIn({"case-F": "case-B", "case-B": "case-F"}[case], names)

    def test_sure_ending_sets_the_harmony(self):
        # é-only stems may go either way, but -és and -ség are front and
        # -ás and -ság back, whatever the stem.
        for word, case in [("kérdés", "case-F"), ("szépség", "case-F"), ("olvasás", "case-B"),
                           ("tisztaság", "case-B")]:
            with self.subTest(word=word):
                names = {REGISTRY.variant_of[x].name
                         for x in build.default_noun_flags(REGISTRY, word, "")}
                self.assertIn(case, names)
                self.assertEqual(1, len({n for n in names if n.startswith("case-")}))

    def test_compound_of_a_front_noun_takes_front_endings(self):
        # é after a back vowel is back in one word (kávé) but a compound
        # takes the endings of its last part (tanszék: tan + szék).
        fl = REGISTRY.flag_of
        back = fl["case-B"] + fl["plural-o"] + fl["acc-t"]
        entries = {"tan": fl["case-B"], "szék": fl["case-F"] + fl["plural-e"],
                   "tanszék": back, "kávé": back, "vitamin": back, "vita": fl["case-B"],
                   "min": fl["case-F"], "oxigén": back}
        done = build.front_compound_heads(REGISTRY, entries,
                                          {"tanszék", "kávé", "vitamin", "oxigén"},
                                          {"szék", "min"})
        self.assertEqual(["oxigén", "tanszék"], done)
        self.assertEqual(fl["case-F"] + fl["plural-e"] + fl["acc-t"], entries["tanszék"])
        self.assertEqual(back, entries["kávé"])

    def test_verb_class_from_forms(self):
        evidence = ["mondtam", "mondott", "mondta", "mondani", "mondana",
                    "mondanak", "mondasz"]
        a = assign.Assigner(REGISTRY, counts_for(evidence, ["mond"]))
        names = {REGISTRY.variant_of[x].name for x in a.verb_flags("mond")}
        self.assertIn("past-B-ott3", names)
        self.assertIn("cond-B1", names)
        self.assertIn("present-B1", names)

    def test_rounded_vowel_final_stem_takes_front_s_adjective(self):
        a = assign.Assigner(REGISTRY, counts_for(["betűs", "betűk"], ["betű"]))
        names = {REGISTRY.variant_of[x].name for x in a.noun_flags("betű")}
        self.assertIn("adj-s-VF", names)

    def test_number_adjective_support(self):
        fl = REGISTRY.flag_of
        entries = {"operandus": fl["case-B"], "fájl": fl["case-B"]}
        an = analyser.Analyser(REGISTRY.rules, entries, build.FORBIDDEN_FLAG)
        # Only adjectives count: kétfájl is two words written together.
        evidence = {"kétoperandusú", "egyoperandusúak", "kétfájl", "kétfájlban"}
        _, _, numeral = build.prefix_support(an, evidence)
        self.assertEqual(2, numeral["operandus"])
        self.assertEqual(0, numeral["fájl"])

    def test_compound_flag(self):
        for lemma, headword, support, expected in [
                ("könyvtár", True, 0, True),
                ("fájl", False, 5, True),
                ("fájl", False, 2, False),
                ("kör", True, 2, False),     # short words need more evidence
                ("kör", True, 9, True),
                ("szá", False, 99, False),   # a cut-off word of the web
                ("nál", True, 99, False),    # an ending listed as a headword
                ("fa", True, 0, True),        # a two-letter compounding noun
                ("ok", True, 99, False),      # looks like an ending
                ("gyorsan", True, 9, False),  # adverb of gyors
                ("üres", True, 9, False),     # adjective of űr
                ("leves", True, 9, True),     # no word *lev
                ("Budapest", True, 9, False),
                ("e-mail", True, 9, False),
                ("vagy", True, 99, False),   # function word
                ("talán", True, 99, False),  # a particle of the everyday words
                ("pont", True, 99, True)]:   # a particle that is a noun too
            with self.subTest(lemma=lemma, support=support):
                self.assertEqual(expected, assign.can_compound(
                    lemma, "A", headword, support, {"gyors", "űr"}.__contains__))


class LexicalisedCompoundTest(unittest.TestCase):
    def test_attested_compound_takes_last_part_flags(self):
        fl = REGISTRY.flag_of
        entries = {"fájl": fl["case-B"] + "Y", "név": fl["case-F"] + "YV",
                   "kép": fl["case-F"], "fájlnév": "", "fájlkép": "",
                   "nev": "!" + fl["plural-e"] + "Y="}
        done = build.lexicalise_compounds(entries, ["fájlnév", "fájlkép", "fájlnev"])
        self.assertEqual(["fájlnév"], done)
        self.assertEqual(fl["case-F"] + "Y", entries["fájlnév"])  # no V
        self.assertEqual("", entries["fájlkép"])  # kép does not compound


class SuperlativeTest(unittest.TestCase):
    def test_every_comparative_gets_its_superlative_stem(self):
        fl = REGISTRY.flag_of
        entries = {"emlékezetes": fl["case-F"] + fl["comp-F"], "fontos": fl["comp-B"],
                   "kert": fl["case-F"], "legjobb": "", "jobb": fl["comp-F"]}
        got = build.superlative_stems(REGISTRY, entries, evidence={"legjobb"})
        # Without web evidence of the comparative; a stem listed as a word
        # of its own and a word that has no comparative get none.
        self.assertEqual({"legemlékezetes": "!" + fl["comp-F"],
                          "legfontos": "!" + fl["comp-B"]}, got)
        for form in ("legemlékezetesebb", "legemlékezetesebben"):
            with self.subTest(form=form):
                self.assertIn(form, REGISTRY.rules.expand("legemlékezetes", fl["comp-F"]))


class BoundStemTest(unittest.TestCase):
    def test_accusative_follows_the_linking_vowel(self):
        fl = REGISTRY.flag_of
        attested = {"vizet", "madarat", "bokrot", "tavat"}
        for stem, f, expected in [
                ("viz", fl["plural-e"], fl["acc-e"]),           # vizek: vizet
                ("madar", fl["poss-a"], fl["acc-a"]),           # madara: madarat
                ("bokr", fl["plural-o"] + fl["acc-o"], ""),     # has its own
                ("tav", fl["plural-o"], ""),                    # tavot unattested
                ("kenyer", fl["plural-e"], "")]:                # kenyeret unattested
            with self.subTest(stem=stem):
                self.assertEqual(expected, build.bound_accusative(REGISTRY, stem, f, attested))


    def test_forbidden_stem_serves_only_its_forms(self):
        fl = REGISTRY.flag_of
        entries = {"bokor": fl["case-B"],
                   "bokr": build.FORBIDDEN_FLAG + fl["plural-o"] + fl["acc-o"]}
        an = analyser.Analyser(REGISTRY.rules, entries, build.FORBIDDEN_FLAG)
        for word, expected in [("bokor", True), ("bokorban", True),
                               ("bokrok", True), ("bokrot", True),
                               ("bokrokban", True), ("bokr", False),
                               ("bokorok", False)]:
            with self.subTest(word=word):
                self.assertEqual(expected, an.derives(word))


class RegularFlagsTest(unittest.TestCase):
    """Hand-written words take the regular paradigm of their shape."""

    def test_regular_noun_paradigm(self):
        for lemma, good, bad in [
                ("hisztogram", {"hisztogramot", "hisztogramok", "hisztogramja",
                                "hisztogrammal", "hisztogrami", "hisztogramban"},
                 {"hisztogramt", "hisztogramek", "hisztogrammel"}),
                ("paraméter", {"paramétert", "paraméterek", "paraméterei",
                               "paraméterrel", "paraméterben"},
                 {"paraméterot", "paraméterak"}),
                ("konfiguráció", {"konfigurációt", "konfigurációk",
                                  "konfigurációja", "konfigurációval"},
                 {"konfigurációot"}),
                ("ütemező", {"ütemezőt", "ütemezők", "ütemezője", "ütemezőről"},
                 {"ütemezőek", "ütemezőja"})]:
            with self.subTest(lemma=lemma):
                got = REGISTRY.rules.expand(lemma, build.regular_noun_flags(REGISTRY, lemma))
                self.assertEqual(set(), good - got, "missing forms")
                self.assertEqual(set(), bad & got, "wrong forms")

    def test_bare_accusative_only_where_it_can_stand(self):
        fl = REGISTRY.flag_of
        for lemma, given, expected in [
                ("fejezet", ["acc-t"], {"acc-e"}),   # fejezett is a past form
                ("kód", ["acc-t", "acc-o"], {"acc-o"}),
                ("fájl", ["acc-t"], {"acc-t"}),
                ("rész", ["acc-t"], {"acc-t"}),
                ("alma", ["acc-t"], {"acc-t"})]:
            with self.subTest(lemma=lemma):
                f = build._plain_accusative_checked(
                    REGISTRY, "".join(fl[n] for n in given), lemma)
                self.assertEqual(expected, {REGISTRY.variant_of[x].name for x in f})


class TechnicalEntriesTest(unittest.TestCase):
    def test_hyphens_and_compounding(self):
        fl = REGISTRY.flag_of
        entries = {"fájl": fl["case-B"] + fl["plural-o"], "FTP": "", "XY": "",
                   "bokr": build.FORBIDDEN_FLAG + fl["plural-o"]}
        build.technical_entries(REGISTRY, entries)
        for word, present, absent in [
                ("fájl", "Y", ""),            # a listed noun keeps its flags
                ("FTP", "~Y", ""),            # abbreviations start compounds
                ("XY", "~_", "Y"),            # starts only a whole word
                ("bokr", "!", "~Y"),          # forbidden stems stay as they are
                ("x", "~", "Y"),
                ("-és", "Y", "~")]:
            with self.subTest(word=word):
                for f in present:
                    self.assertIn(f, entries[word])
                for f in absent:
                    self.assertNotIn(f, entries[word])
        self.assertTrue(entries["fájl"].startswith(fl["case-B"] + fl["plural-o"]))
        an = analyser.Analyser(REGISTRY.rules, entries, build.FORBIDDEN_FLAG)
        for word, expected in [("FTP-t", True), ("FTP-vel", True), ("XY-nak", True),
                               ("x-edik", True), ("hisztogramot", True),
                               ("-fájlok", True), ("FTPt", False), ("bokr-t", False)]:
            with self.subTest(word=word):
                self.assertEqual(expected, an.derives(word))


class NamesAndAbbreviationsTest(unittest.TestCase):
    """Web names and abbreviations take hyphenated endings and start
    hyphenated compounds; so do single letters."""

    def test_flags_and_forms(self):
        fl = REGISTRY.flag_of
        entries = {"fájl": fl["case-B"] + "Y", "TrueType": "", "Kovács": fl["case-B"],
                   "Pest-Buda": "", "SGML": "", "bdf": "~", "awk": "~Y", "NAGYON": "",
                   "ZZZ": build.FORBIDDEN_FLAG}
        build.capitalised_entries(entries, ["TrueType", "Kovács", "Pest-Buda", "SGML"])
        build.abbreviation_entries(entries, ["SGML", "BDF", "XZ", "NAGYON", "ZZZ", "Xz"])
        for word, expected in [
                ("TrueType", "~_"),            # a name with nothing else
                ("Kovács", fl["case-B"]),      # a name with its own endings
                ("Pest-Buda", ""),
                ("SGML", "~Y"),
                ("BDF", "~Y"),                 # next to the lower-case bdf
                ("XZ", "~_"),                  # starts only a whole word
                ("AWK", "~Y"),                 # from the lower-case awk
                ("NAGYON", ""),                # a heading, not an abbreviation
                ("ZZZ", build.FORBIDDEN_FLAG)]:
            with self.subTest(word=word):
                self.assertEqual(expected, entries[word])
        self.assertNotIn("Xz", entries)
        entries["mmap"] = "~"
        an = analyser.Analyser(REGISTRY.rules, entries, build.FORBIDDEN_FLAG)
        for word, expected in [("TrueType-ot", True), ("SGML-t", True),
                               ("XZ-vel", True), ("C-fájl", True), ("x-fájlban", True),
                               ("mmap-olni", True), ("mmap-olását", True),
                               ("CC-fájl", False), ("C-fájlt", False), ("mmap-elni", False)]:
            with self.subTest(word=word):
                self.assertEqual(expected, an.derives(word))


class CountsTwiceTest(unittest.TestCase):
    def test_short_and_ending_like_parts(self):
        entries = {"ének": "Y", "kor": "=", "név": "Y", "fájl": "Y", "adat": "Y",
                   "könyvtár": "_", "ba": "", "alma": "A", "nev": "!A="}
        build.mark_parts_counting_twice(REGISTRY, entries)
        self.assertEqual({"ének": "Yy", "kor": "=y", "név": "Yy", "fájl": "Y",
                          "adat": "Y", "könyvtár": "_", "ba": "", "alma": "A",
                          "nev": "!A="}, entries)


class NoiseTest(unittest.TestCase):
    def test_accent_poor(self):
        words = {"házak", "hazak", "kerek", "kerék", "irás", "írás",
                 "almája", "almaja", "álmát", "almát"}
        self.assertEqual({"hazak", "almaja"},
                         build.accent_poor(words, frozenset({"kerek"})))
        self.assertEqual({"hazak", "almaja", "irás", "almát"},
                         build.accent_poor(words, frozenset({"kerek"}), strict=True))
        # -et and -ét are both endings: fejet is no copy of fejét.
        words = {"fejet", "fejét", "kepet", "képet", "hazak", "házak",
                 "rendezes", "rendezés", "listak", "listák"}
        self.assertEqual({"kepet", "hazak", "rendezes", "listak"},
                         build.accent_poor(words, frozenset(), endings_differ=True))
        self.assertEqual({"fejet", "kepet", "hazak", "rendezes", "listak"},
                         build.accent_poor(words, frozenset()))


class EverydayPrecisionTest(unittest.TestCase):
    def setUp(self):
        fl = REGISTRY.flag_of
        self.entries = {"vér": fl["case-F"], "személy": fl["case-F"], "más": fl["case-B"],
                        "hosszú": fl["case-B"], "rend": fl["case-F"], "szerint": ""}
        self.an = analyser.Analyser(REGISTRY.rules, self.entries)

    def test_words_joined_to_a_postposition(self):
        for w in ("személyszerint", "vérszerinti", "másnéven", "hosszútávú"):
            self.assertTrue(build.joined_function_word(self.an, w), w)
        # A first part of two letters is a pronoun (ezalatt, azután); an
        # unknown first part makes no joined pair.
        for w in ("ezalatt", "azután", "kvázszerint"):
            self.assertFalse(build.joined_function_word(self.an, w), w)
        # A word written apart from the next one, joined to a word: refused
        # unless it is a headword of its own.
        self.assertTrue(build.joined_function_word(self.an, "nemrend"))
        self.assertFalse(build.joined_function_word(self.an, "nemrend", headword=True))
        # A headword made of a word and a postposition is one word
        # (rendkívül, földalatti).
        self.assertFalse(build.joined_function_word(self.an, "rendszerint", headword=True))
        self.assertTrue(build.joined_function_word(self.an, "hosszútávú", headword=True))

    def test_capitalised_slips(self):
        known = {"magyarország", "magyarországon", "magyarországot"}
        self.assertEqual({"Magyaroszág", "Magyaroszágon", "Magyarorszagot"},
                         build.capitalised_slips(
                             ["Magyaroszág", "Magyaroszágon", "Magyarorszagot",
                              "Magyarország", "Debrecen", "MAGYAROSZÁG"], known))

    def test_lemmas_slipped_from_function_words(self):
        # A consonant doubled or made single, or j for ly, in a
        # postposition makes no lemma; a headword, a word of three letters
        # (had next to hadd) and another kind of slip stay.
        nf = build.regular_noun_flags(REGISTRY, "melett")
        entries = {w: nf for w in ("melett", "hejett", "mellétt", "kerek", "had", "mellé")}
        entries["mellett"] = ""
        an = analyser.Analyser(REGISTRY.rules, entries, build.FORBIDDEN_FLAG)
        self.assertEqual(["hejett", "melett"],
                         build.function_word_slips(entries, {"kerek"}, an))

    def test_flat_lemmas_by_shape_and_evidence(self):
        entries = {"lecsó": "", "lecsóba": "", "folya": "", "tulipán": "",
                   "tulipánok": "", "robognak": ""}
        evidence = set(entries) | {"tulipánt"}
        got = build.flat_lemmas(REGISTRY, entries, sorted(entries), evidence, frozenset())
        # lecsó and tulipán are lemmas with a form besides the base; folya
        # shows none, tulipánok and lecsóba are forms of other web words.
        self.assertEqual(["lecsó", "tulipán"], got)
        self.assertNotIn("lecsóba", entries)
        self.assertNotIn("tulipánok", entries)
        self.assertEqual("", entries["folya"])


if __name__ == "__main__":
    unittest.main()


class MisspellingsTest(unittest.TestCase):
    def test_listed_misspelling_replaces_its_lemma_and_is_refused(self):
        entries = {"mindíg": "Q", "mindig": "Q", "hejett": "B", "viz": "!QV"}
        build.forbid_misspellings(entries)
        self.assertEqual("!QV", entries["viz"])
        an = analyser.Analyser(affixmodel.RuleSet(), entries, build.FORBIDDEN_FLAG)
        self.assertFalse(an.derives("mindíg"))
        self.assertFalse(an.derives("hejett"))
        self.assertTrue(an.derives("mindig"))

    def test_correct_form_accepted_only_as_a_compound_gets_an_entry(self):
        # kilométer passes as kilo + méter, a split that the replacement
        # table vetoes once the forbidden kilóméter is listed.
        entries = {"méter": "BDY", "kilo": "Y"}
        build.forbid_misspellings(entries, affixmodel.RuleSet())
        self.assertEqual("!", entries["kilóméter"])
        self.assertEqual("BDY", entries["kilométer"])

    def test_single_letters_keep_only_hyphenated_endings(self):
        entries = {"d": "AEV~", "a": "Z~", "B": "A~"}
        build.letters_without_paradigm(entries)
        self.assertEqual({"d": "~", "a": "Z~", "B": "A~"}, entries)

    def test_no_correct_form_is_listed_as_a_misspelling(self):
        correct = {w for c in misspellings.MISSPELLINGS.values() for w in c.split()}
        self.assertEqual(set(), correct & set(misspellings.MISSPELLINGS))


class CutVerbTest(unittest.TestCase):
    def test_verb_cut_before_its_last_letter_is_no_lemma(self):
        verbs = {"kapcsol": "", "épül": "", "számít": "", "lesz": ""}
        for word, expected in [("kapcsola", True), ("épüle", True), ("számí", True),
                               ("leve", False),       # too short to tell
                               ("kapcsoló", False),   # a participle
                               ("Kapcsola", False)]:
            with self.subTest(word=word):
                self.assertEqual(expected, build._cut_verb(word, verbs))
