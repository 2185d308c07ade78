"""Reading the everyday sources: Qt catalogues, the markup of game
catalogues, pages, the cutting into documents and their genres."""

import os
import struct
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import everyday  # noqa: E402
import sources  # noqa: E402


def qm_item(tag, payload):
    return bytes([tag]) + struct.pack(">I", len(payload)) + payload


def qm_file(messages):
    """A compiled Qt catalogue with one message per (context, translation);
    a translation of None is stored as a null string."""
    body = b""
    for context, translation in messages:
        if translation is None:
            body += bytes([3]) + struct.pack(">I", 0xFFFFFFFF)
        else:
            body += qm_item(3, translation.encode("utf-16-be"))
        body += qm_item(7, context.encode("utf-8")) + bytes([1])
    hashes = qm_item(0x42, b"\0" * 8)
    return everyday._QM_MAGIC + hashes + qm_item(0x69, body)


class QtCatalogueTest(unittest.TestCase):
    def test_translations_in_order_without_null_strings(self):
        data = qm_file([("ActivityInfo", "Kattints a léggömbre!"),
                        ("Data", None), ("board2", "A tehén füvet eszik.")])
        self.assertEqual([("ActivityInfo", "Kattints a léggömbre!"),
                          ("board2", "A tehén füvet eszik.")],
                         everyday.read_qm(data))

    def test_rejects_other_files(self):
        with self.assertRaises(ValueError):
            everyday.read_qm(b"\0" * 32)


class MessageTextTest(unittest.TestCase):
    def test_markup(self):
        for msg, expected in [
                # A link's shown text keeps the ending that follows the link.
                ("A Hűségesek <ref>dst='..racehuman' text='emberek'</ref>ből állnak.",
                 "A Hűségesek emberekből állnak."),
                ("A <bold>text='Kör vége'</bold> gomb", "A Kör vége gomb"),
                ("Kutatás: $player_$side_number|.research.target|. Arany: $gold|g",
                 "Kutatás: Arany:"),
                ("<span color='green'>Tárgyalok</span> a tündékkel",
                 "Tárgyalok a tündékkel"),
                ("Ez <i>fenntartja</i> az egységet.", "Ez fenntartja az egységet."),
        ]:
            cleaned = everyday.clean_message(msg, sources.message_to_text)
            self.assertEqual(expected, " ".join(cleaned.split()))

    def test_page_blocks_become_lines(self):
        page = ("<html><head><style>p {}</style></head><body><h1>Cím</h1>"
                "<p>Első\nbekezdés &amp; folytatás.</p><p>Második</p></body></html>")
        lines = [l.strip() for l in everyday.html_to_text(page).split("\n") if l.strip()]
        self.assertEqual(["Cím", "Első bekezdés & folytatás.", "Második"], lines)

    def test_sources_and_authors_of_articles_are_dropped(self):
        page = ("<h2>Inuitok</h2><p>Az égbolt képe.</p><h3>Külső hivatkozások</h3>"
                "<p>Smith, J.: Inuit Sky</p><h3>Szerzők</h3><p>A. B.</p>"
                "<h3>Csillagképek</h3><p>A Göncölszekér.</p>")
        lines = [l.strip() for l in everyday.html_to_text(page).split("\n") if l.strip()]
        self.assertEqual(["Inuitok", "Az égbolt képe.", "Csillagképek", "A Göncölszekér."],
                         lines)


class DocumentsTest(unittest.TestCase):
    def test_chunks_of_about_the_document_size(self):
        words = " ".join(["szó"] * (everyday.DOCUMENT_WORDS // 2))
        docs = everyday.chunk("wesnoth-units", [words, words, words])
        self.assertEqual(["text/wesnoth-units/000", "text/wesnoth-units/001"],
                         [n for n, _ in docs])
        self.assertEqual(words + "\n" + words, docs[0][1])

    def test_genres(self):
        for name, genre in [("man/man1/ls.1.gz", "manuals"), ("mo/apt.mo", "manuals"),
                            ("text/cataclysm/012", "descriptions"),
                            ("text/wesnoth-units/003", "narrative"),
                            ("text/gcompris/000", "educational"),
                            ("text/widelands-encyclopedia/004", "encyclopedic"),
                            ("text/widelands-tutorials/001", "instructions")]:
            self.assertEqual(genre, sources.genre(name), name)

    def test_short_messages_and_name_lists_are_dropped(self):
        paragraphs = everyday.read_source(
            "klavaro", "mo", None,
            lambda _: ["Mentés", "Kattints ide a játék mentéséhez most.",
                       "Aban,Abbas,Abbud,Gadé Ihn,Galeck,Galsh,Gark,Garlan,Garlin Ohn"],
            sources.message_to_text)
        self.assertEqual(["Kattints ide a játék mentéséhez most."], paragraphs)

    def test_catalogues_of_a_source_in_name_order_without_placeholders(self):
        messages = {
            "b.mo": ["Az %1 elfoglalta a(z) %2$s erődöt a hegyen.",
                     "Nyisd meg a súgót az %1% megnyomásával."],
            "a.mo": ["Si vis pacem, para bellum, amice.",       # Latin
                     "Ave Cæsar! Morituri te salutant!",
                     "Ha a fa nagy, vagy kicsi, az mindegy.",   # no accents
                     "(+ %1) katona (+ %2)",                    # no prose
                     "Nunc est bibendum, nunc pede libero pulsanda tellus!"],
        }
        with tempfile.TemporaryDirectory() as d:
            for name in messages:
                open(os.path.join(d, name), "wb").close()
            paragraphs = everyday.read_source(
                "widelands-maps", "catalogues", os.path.join(d, "*.mo"),
                lambda path: messages[os.path.basename(path)],
                sources.message_to_text)
        self.assertEqual(["Ha a fa nagy, vagy kicsi, az mindegy.",
                          "Az elfoglalta a(z) erődöt a hegyen.",
                          "Nyisd meg a súgót az megnyomásával."], paragraphs)

    def test_explore_activities_are_encyclopedic(self):
        for context, explore in [("board1", True), ("board12", True),
                                 ("board1_0", False), ("ActivityInfo", False)]:
            self.assertEqual(explore, everyday._qm_context_wanted("gcompris-explore", context))
            self.assertEqual(not explore, everyday._qm_context_wanted("gcompris", context))


if __name__ == "__main__":
    unittest.main()
