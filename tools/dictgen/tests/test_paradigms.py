"""Paradigm generation: the forms that the suffix and prefix blocks give a
handful of known lemmas of each class, and the forms they must not give."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import flags  # noqa: E402

REGISTRY = flags.Registry()


def forms(lemma, *names):
    fl = "".join(REGISTRY.flag_of.get(n, n) for n in names)
    return REGISTRY.rules.expand(lemma, fl)


# lemma, flags (variant names or V, L), forms it must give, forms it must not
CASES = [
    # Back noun with lowering (házak), assimilated -val, no -ok plural.
    ("ház", ("case-B", "acc-a", "plural-a"),
     {"házban", "házhoz", "házon", "házzal", "házzá", "házat", "házak",
      "házakat", "házakkal", "házakon"},
     {"házok", "házzel", "házen"}),
    # Final a lengthens before every suffix but -ként.
    ("alma", ("case-B", "acc-t", "plural-o", "poss-aj"),
     {"almát", "almában", "almával", "almaként", "almák", "almákat", "almája",
      "almáját", "almájával", "almáim", "almáinkat", "almánk", "almátokban"},
     {"almaban", "almáként", "almat", "almaja"}),
    # The essive, and the -i adjective with its -lag/-leg adverb.
    ("érték", ("case-F",), {"értékül"}, {"értékul"}),
    ("minta", ("case-B",), {"mintául"}, {"mintaul"}),
    ("gyakorlat", ("adj-i-B",), {"gyakorlati", "gyakorlatilag"}, {"gyakorlatileg"}),
    ("gép", ("adj-i-F",), {"gépi", "gépileg"}, {"gépilag"}),
    # Front noun with -je possessives.
    ("kert", ("poss-ej",),
     {"kertje", "kertjében", "kertjét", "kertem", "kertünkhöz", "kertjük",
      "kertjükkel", "kertjeim", "kertjeivel", "kerteteket"},
     {"kerte", "kertjéhöz", "kertjukat"}),
    # Digraph doubling: sz -> ssz, and a double consonant stays double.
    ("rész", ("case-F",), {"résszel", "résszé", "részhez", "részen"},
     {"részszel", "részzel", "részhöz"}),
    ("toll", ("case-B",), {"tollal", "tollá"}, {"tolllal"}),
    ("rendszer", ("case-F",), {"rendszerrel", "rendszerben"}, set()),
    # Front rounded harmony.
    ("bőr", ("case-R", "plural-ö"),
     {"bőrhöz", "bőrön", "bőrrel", "bőrök", "bőröket", "bőrökhöz", "bőrökön"},
     {"bőrhez", "bőrökhez", "bőrököt"}),
    # Vowel-final adjective with both plurals.
    ("olvasható", ("case-B", "plural-o", "plural2-B"),
     {"olvashatók", "olvashatóak", "olvashatóakat", "olvashatónak"}, set()),
    # Sibilant-final verb: -ol in the second person, s + j -> ss.
    ("olvas", ("present-B0", "imp-B", "past-B-ott3", "cond-B0"),
     {"olvasok", "olvasol", "olvassa", "olvassuk", "olvassák", "olvass",
      "olvasson", "olvassatok", "olvastam", "olvasott", "olvasta", "olvasni",
      "olvasna", "olvasnánk", "olvasó", "olvasva"},
     {"olvasja", "olvassz", "olvast", "olvasjon"}),
    # -ít verb with linking vowels, -ott past and ts imperative.
    ("tanít", ("present-B1", "imp-B", "past-B-ott", "cond-B1"),
     {"tanítasz", "tanítotok", "tanítanak", "tanítja", "taníts", "tanítson",
      "tanítottam", "tanított", "tanítani", "tanítana", "tanítanánk"},
     {"tanítsz", "tanítjon", "tanítni"}),
    # Vowel + t: t + j -> ss.
    ("lát", ("imp-B",), {"láss", "lásson", "lássuk"}, {"látjon"}),
    # -ik verb: the ik goes before every ending, 1st person -om.
    ("dolgozik", ("present-B0", "imp-B", "past-B-ott3", "cond-B0"),
     {"dolgozom", "dolgozol", "dolgozunk", "dolgoztok", "dolgoznak",
      "dolgozott", "dolgoztam", "dolgozzon", "dolgozni", "dolgozna"},
     {"dolgozikom"}),
    # The question particle after the third person of every mood.
    ("olvas", ("imp-B", "cond-B0", "past-B-ott3"),
     {"olvasson-e", "olvassák-e", "olvasna-e", "olvasnák-e", "olvasott-e"},
     {"olvassak-e", "olvasnék-e"}),
    # Front verb: definite -i, -ik.
    ("kér", ("present-F0", "imp-F", "past-F-t", "cond-F0"),
     {"kéri", "kérik", "kéritek", "kérjük", "kérlek", "kérj", "kérjen",
      "kértem", "kérték", "kérné", "kérnénk"},
     {"kérja", "kérjon", "kérnák"}),
    # Verbal prefixes, alone and with a suffix (cross product).
    ("olvas", ("present-B0", "V"),
     {"elolvas", "megolvassa", "felolvasunk", "visszaolvassák"}, {"megel"}),
    # Superlative on a comparative entry.
    ("nagyobb", ("case-B", "acc-a", "L"),
     {"legnagyobb", "legnagyobbat", "legnagyobbnak", "legeslegnagyobb"},
     {"legnagy"}),
    # Short compound parts on words with the compound flag.
    ("könyvtár", ("case-B", "Y"), {"alkönyvtár", "alkönyvtárban", "főkönyvtár"},
     set()),
    # The compound flag also gives the hyphenated last part and the short
    # abbreviation first parts; the case flags give nem- and the pair half.
    ("fájl", ("case-B", "plural-o", "Y"),
     {"-fájl", "-fájlok", "IP-fájl", "nem-fájl", "nem-fájlok", "fájl-és",
      "fájl-vagy"},
     {"fájl-", "-fájl-"}),
    # The question particle alone, for words with no case endings.
    ("naprakész", ("?",), {"naprakész-e"}, {"naprakész-é", "naprakésze"}),
    # -s adjectives in the plural with its cases, and as nouns (a hibásokat,
    # az óvodásokkal, a kukoricásban).
    ("hiba", ("adj-s-VB",), {"hibás", "hibásakat", "hibásakkal", "hibásaknak",
                             "hibásokat", "hibásban"},
     {"hibásekkel", "hibásökat", "hibásaban"}),
    ("gyümölcs", ("adj-s-öR",), {"gyümölcsösek", "gyümölcsösökben", "gyümölcsösben"},
     {"gyümölcsösakban", "gyümölcsösban"}),
    # Numbers before a noun made adjective, joined into one word.
    ("operandus", ("case-B", "#"), {"kétoperandusú", "egyoperandusúak",
                                    "többoperandusúnak"}, {"kétoperandusű"}),
    ("betű", ("adj-s-VF", "#"), {"egybetűs", "kisbetűsek", "nagybetűset"},
     {"egybetűsak"}),
    # -ú/-ű adjectives of quality: -jú/-jű after a vowel.
    ("tömörítés", ("case-F",), {"tömörítésű", "tömörítésűek", "tömörítésűre",
                                "tömörítésenkénti", "tömörítésként", "tömörítéskénti"},
     {"tömörítésú", "tömörítésjű"}),
    ("revízió", ("case-B",), {"revíziójú", "revíziójúak"}, {"revízióú", "revíziójű"}),
    # The question particle follows the bare word; the possessor's -é takes
    # no further ending, which would hide slips of alternating stems (névét
    # for nevét).
    ("fájl", ("case-B",), {"fájlé", "fájl-e"}, {"fájlét", "fájléban"}),
    ("címke", ("case-F",), {"címkéjű"}, {"címkejű"}),
    # Hyphenated endings: every usual variant, -val/-vel doubling the last
    # letter of a consonant-final abbreviation.
    ("URL", ("~",), {"URL-t", "URL-ek", "URL-eket", "URL-lel", "URL-lal",
                     "URL-ben", "URL-hez", "URL-je", "URL-jének", "URL-edik"},
     {"URLt", "URL-fel", "URL-"}),
    ("PDF", ("~",), {"PDF-fel", "PDF-et", "PDF-ben", "PDF-ek"}, {"PDF-lel"}),
    ("FIFO", ("~",), {"FIFO-val", "FIFO-t", "FIFO-k", "FIFO-ból"}, set()),
    # -hat/-het in both conjugations, on plain and -ik verbs.
    ("megszakít", ("present-B1",),
     {"megszakíthat", "megszakíthatod", "megszakíthatják", "megszakíthatunk",
      "megszakíthatna"},
     {"megszakíthetod"}),
    ("begépel", ("present-F0",), {"begépelheted", "begépelhetsz", "begépelhetnék",
                                  "begépelhető", "begépelhetők", "begépelhetetlen"},
     {"begépelhatod", "begépelhetőek-e"}),
    # The definite third persons of front verbs take -i (törölheti), the
    # conditional, past and subjunctive follow -hat/-het.
    ("töröl", ("present-R0",),
     {"törölheti", "törölhetik", "törölhetitek", "törölhetjük", "törölhetné",
      "törölhették", "törölhettem", "törölhessük", "törölhesse", "törölhesd"},
     {"törölhetje", "törölhetjék", "törölhetjétek", "törölhatja"}),
    ("ment", ("present-F1",), {"mentheti", "menthetnénk", "menthetett"},
     {"menthetje"}),
    ("olvas", ("present-B0",), {"olvashatja", "olvashatná", "olvashatnád",
                                "olvashattuk", "olvashassa", "olvashassanak"},
     {"olvashati", "olvashatik"}),
    ("dolgozik", ("present-B0",), {"dolgozhat", "dolgozhatunk"}, {"dolgozikhat"}),
    # The -i adjective of a vowel-final noun keeps the vowel short.
    ("iskola", ("adj-i-B",), {"iskolai", "iskolaiak", "iskolait"}, {"iskolái"}),
    ("autó", ("adj-i-B",), {"autói"}, set()),
    ("mérnöki", ("adj-i-F",), set(), {"mérnökii"}),
    # Comparative with its endings; a final a or e lengthens.
    ("hiteles", ("comp-F",), {"hitelesebb", "hitelesebbé", "hitelesebbek",
                              "hitelesebbet", "hitelesebben", "hitelesebbik"},
     {"hitelesabb", "hitelesbb"}),
    ("puha", ("comp-B",), {"puhább", "puhábban", "puhábbak", "puhábbat"},
     {"puhabb", "puhaabb"}),
    ("olcsó", ("comp-B",), {"olcsóbb", "olcsóbbak"}, {"olcsóabb"}),
    # The noun of quality.
    ("hiteles", ("ness-F",), {"hitelesség", "hitelességet", "hitelessége",
                              "hitelességről", "hitelességével"}, {"hitelesságot"}),
    # The privative adjective of a verb, on plain and -ik verbs.
    ("fertőtlenít", ("priv-F",), {"fertőtlenítetlen", "fertőtlenítetlenek",
                                  "fertőtlenítetlenül"}, {"fertőtlenítatlan"}),
    ("olvas", ("priv-B",), {"olvasatlan", "olvasatlanok", "olvasatlant"},
     {"olvasetlen"}),
    ("dolgozik", ("priv-B",), {"dolgozatlan"}, {"dolgozikatlan"}),
    # The short definite imperative of t-final stems.
    ("pirít", ("imp-B",), {"pirítsd", "pirítsuk"}, {"pirítd"}),
    ("mutat", ("imp-B",), {"mutasd"}, {"mutatd", "mutatsd"}),
    ("választ", ("imp-B",), {"válaszd"}, {"választsd"}),
    ("fest", ("imp-F",), {"fesd"}, {"festd"}),
    # The measure adjective -nyi.
    ("milliméter", ("case-F",), {"milliméternyi"}, {"milliméternyí"}),
]


class ParadigmTest(unittest.TestCase):
    def test_known_lemmas(self):
        for lemma, names, good, bad in CASES:
            with self.subTest(lemma=lemma, flags=names):
                got = forms(lemma, *names)
                self.assertEqual(set(), good - got, "missing forms")
                self.assertEqual(set(), bad & got, "wrong forms")

    def test_flag_without_matching_condition_gives_nothing(self):
        # The accusative with a linking vowel applies to consonant finals only.
        self.assertEqual({"alma"}, forms("alma", "acc-a"))

    def test_rules_fit_the_checker(self):
        # The checker keeps eight condition positions, reads one-byte flags
        # and lines of fewer than 1028 bytes, and stems of at most 103 bytes.
        lines = REGISTRY.rules.lines()
        for line in lines:
            self.assertLess(len(line.encode("iso8859-2")), 1000, line)
        flag_bytes = set(REGISTRY.flag_of.values())
        self.assertEqual(len(flag_bytes), len(REGISTRY.flag_of))
        self.assertFalse(flag_bytes & set("IYyklmc/"))
        for rules in REGISTRY.rules.suffixes.values():
            for r in rules:
                self.assertTrue(r.append, r)
                self.assertLessEqual(len(r.strip), 6, r)

    def test_block_headers_count_their_rows(self):
        lines = REGISTRY.rules.lines()
        i = 0
        while i < len(lines):
            if not lines[i]:
                i += 1
                continue
            kind, flag, cross, count = lines[i].split(" ")
            self.assertIn(kind, ("PFX", "SFX"))
            self.assertEqual("Y", cross)
            rows = lines[i + 1:i + 1 + int(count)]
            for row in rows:
                fields = row.split(" ")
                self.assertEqual(5, len(fields), row)
                self.assertEqual([kind, flag], fields[:2])
            i += 1 + int(count)


if __name__ == "__main__":
    unittest.main()
