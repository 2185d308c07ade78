"""The regular paradigm that a lemma's shape gives when the web text shows
too few of its forms to choose the variants by evidence: whether it is a
verb, an adjective or a noun, and the flags of each.

Web text shows most lemmas in a handful of forms only (lecsó, lecsóba), and
Hungarian inflection follows the shape of the word: its last sounds and its
vowel harmony decide the case endings, the linking vowels and the
conjugation. Evidence is still needed for the irregular classes
(alternating stems, -ik verbs without a sure ending), which the build leaves
to the attested forms.
"""

import re

import hungarian

# Endings that make a verb of their own: -zik, -kodik/-kedik/-ködik,
# -ódik/-ődik, -lik after a vowel, -szik; -ít, -oz/-ez/-öz; not -áz/-éz
# or -ál, which many nouns share (kórház, kanál).
_IK_VERB = re.compile("([aáeéiíoóöőuúüű](z|sz|l|zs)ik|(k[oeö]|[óő])dik)$")
_PLAIN_VERB = re.compile("([^aáeéiíoóöőuúüű]ít|[aáeéiíoóöőuúüű][^aáeéiíoóöőuúüű]?[oeö]z)$")

# Endings of adjectives made from other words: -os/-es/-ös/-as (not the
# -ás/-és of nouns), -i, -ú/-ű, -talan/-telen, the international -ikus,
# -ális, -áris, -ív, and the comparative -bb.
_ADJECTIVE = re.compile("([^aáeéiíoóöőuúüű][oeöa]s|[^i]i|[úű]|"
                        "t[ae]l[ae]n|tl[ae]n|ikus|ális|áris|ív|bb|szerű|mentes|"
                        "képes|nyi)$")


# Endings that make a verb of a word that a gloss already calls one ("to
# ..."), where they alone would not (robog, suttog, párol, nevel).
_GLOSSED_VERB = re.compile("([aáeéiíoóöőuúüű](g|l|n|d|z|sz|t|s|ny|ly|gy|j|r)|"
                           "[^aáeéiíoóöőuúüű]t)$")


def verb_shaped(word, glossed=False):
    """True when the word's ending makes it a verb lemma by itself, or
    (`glossed`) one that a gloss calls a verb."""
    if glossed and len(word) >= 4 and word == word.lower() and _GLOSSED_VERB.search(word):
        return True
    if len(word) < 5 or word != word.lower():
        return False
    if word.endswith(("ódik", "ődik")):
        return True
    return bool(_IK_VERB.search(word) or _PLAIN_VERB.search(word))


def adjective_shaped(word):
    return len(word) >= 4 and bool(_ADJECTIVE.search(word))


def _link(harmony):
    return {"B": "o", "F": "e", "R": "ö"}[harmony]


def noun_flags(registry, word):
    """Case endings, accusative (-t after a vowel, a sonorant or a
    sibilant, else with the linking vowel), plural and possessive with the
    linking vowel of the harmony (after a consonant both with and without
    j), the -i adjective and the -s adjective."""
    fl = registry.flag_of
    h = hungarian.stem_harmonies(word)[-1]
    back = h == hungarian.BACK_HARMONY
    link = _link(h)
    out = [fl["case-" + h], fl["plural-" + link], fl["adj-i-" + ("B" if back else "F")]]
    if hungarian.ends_in_vowel(word):
        out += [fl["acc-t"], fl["poss-%sj" % ("a" if back else "e")],
                fl["adj-s-V" + ("B" if back else "F")]]
    else:
        cons, _ = hungarian.final_consonant(word)
        if cons in ("l", "r", "n", "j", "ly", "ny", "s", "sz", "z", "zs"):
            out.append(fl["acc-t"])
        else:
            out.append(fl["acc-" + link])
        out += [fl["poss-" + link], fl["poss-%sj" % link]]
        out.append(fl["adj-s-%s%s" % (link, "R" if link == "ö" else ("B" if back else "F"))])
    return "".join(out)


def adjective_flags(registry, word):
    """Case endings; after a consonant the plural and accusative with the
    low linking vowel (pirosak, pirosat), the -n adverb, the comparative
    and the noun in -ság/-ség; after a vowel -k and -ak/-ek (puhák,
    iskolaiak), -t, the -n adverb and the comparative (puhábban)."""
    fl = registry.flag_of
    h = hungarian.stem_harmonies(word)[-1]
    back = h == hungarian.BACK_HARMONY
    hb = "B" if back else "F"
    out = [fl["case-" + h], fl["ness-" + hb]]
    if hungarian.ends_in_vowel(word):
        out += [fl["acc-t"], fl["plural-" + _link(h)]]
        if word[-1] in "óőúűi":
            out.append(fl["plural2-" + hb])
        if word[-1] not in "úű":  # hosszú: hosszabb
            out.append(fl["comp-" + hb])
        out.append(fl["adv-" + ("an" if back else "en")])
    else:
        v = "a" if back else "e"
        out += [fl["acc-" + v], fl["plural-" + v], fl["adv-" + v + "n"],
                fl["comp-" + hb]]
    return "".join(out)


def nominal_flags(registry, word, adjective=None):
    """The regular flags of a noun or adjective; `adjective` None: by the
    word's ending."""
    if adjective is None:
        adjective = adjective_shaped(word)
    return adjective_flags(registry, word) if adjective else noun_flags(registry, word)
