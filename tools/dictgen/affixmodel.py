"""Affix rules as the checker applies them, for the build's own use.

A suffix rule (flag, strip, append, condition) derives word = stem minus
strip plus append from a dictionary stem that ends in strip and whose last
bytes meet the condition; a prefix rule works on the front. A word derives by
one prefix rule, one suffix rule, or one of each when both blocks allow the
cross product and the stem carries both flags. The build uses this model to
list the forms that a flag gives a lemma, so that flags are chosen by the
forms real text contains, and the tests check the rules through it.
"""

import collections

MAX_CONDITION = 8  # the checker keeps one bit per condition position


def parse_condition(text):
    """Returns a list of (negated, letters) positions; "." is no condition.

    Mirrors the checker: "." outside brackets allows any letter, a bracket
    group allows (or with "^" forbids) the listed letters; no ranges.
    """
    if text == ".":
        return []
    positions = []
    group = None
    negated = False
    for ch in text:
        if ch == "[":
            group, negated = [], False
        elif group is not None and ch == "^":
            negated = True
        elif group is not None and ch != "]":
            group.append(ch)
        elif ch == "]":
            positions.append((negated, frozenset(group or ())) if group is not None
                             else (False, frozenset()))
            group, negated = None, False
        elif ch == ".":
            positions.append((True, frozenset()))
        else:
            positions.append((False, frozenset(ch)))
    return positions


def _meets(letter, position):
    negated, letters = position
    return (letter not in letters) if negated else (letter in letters)


Rule = collections.namedtuple("Rule", "flag strip append condition")


class RuleSet:
    """The rule blocks of one affix file, indexed by flag."""

    def __init__(self):
        self.suffixes = collections.defaultdict(list)  # flag -> [Rule]
        self.prefixes = collections.defaultdict(list)
        self.cross = {}  # (kind, flag) -> bool
        self._parsed = {}

    def add_block(self, kind, flag, cross, rules):
        table = self.prefixes if kind == "PFX" else self.suffixes
        assert (kind, flag) not in self.cross, (kind, flag)
        self.cross[(kind, flag)] = cross
        for strip, append, cond in rules:
            assert len(parse_condition(cond)) <= MAX_CONDITION, cond
            table[flag].append(Rule(flag, strip, append, cond))

    def _cond(self, text):
        c = self._parsed.get(text)
        if c is None:
            c = self._parsed[text] = parse_condition(text)
        return c

    def suffix_forms(self, stem, flag):
        """The words that suffix flag `flag` derives from `stem`."""
        out = []
        for r in self.suffixes.get(flag, ()):
            if self._suffix_applies(stem, r):
                out.append(stem[:len(stem) - len(r.strip)] + r.append)
        return out

    def _suffix_applies(self, stem, r):
        if not stem.endswith(r.strip) or len(stem) - len(r.strip) <= 0:
            return False
        cond = self._cond(r.condition)
        if len(stem) < len(cond):
            return False
        tail = stem[len(stem) - len(cond):]
        return all(_meets(ch, p) for ch, p in zip(tail, cond))

    def _prefix_applies(self, stem, r):
        if not stem.startswith(r.strip):
            return False
        cond = self._cond(r.condition)
        if len(stem) < len(cond):
            return False
        return all(_meets(ch, p) for ch, p in zip(stem, cond))

    def prefix_forms(self, stem, flag):
        out = []
        for r in self.prefixes.get(flag, ()):
            # The word must be longer than the prefix: the stem left after
            # the prefix is never empty.
            rest = stem[len(r.strip):]
            if rest and self._prefix_applies(stem, r):
                out.append(r.append + rest)
        return out

    def expand(self, stem, flags):
        """Every word that `stem` with `flags` derives, the stem included."""
        words = {stem}
        suffixed = []
        for f in flags:
            forms = self.suffix_forms(stem, f)
            words.update(forms)
            if self.cross.get(("SFX", f)):
                suffixed.extend(forms)
        for f in flags:
            if f not in self.prefixes:
                continue
            words.update(self.prefix_forms(stem, f))
            if self.cross.get(("PFX", f)):
                for form in suffixed:
                    words.update(self.prefix_forms(form, f))
        return words

    def lines(self):
        """The PFX and SFX blocks in affix-file syntax, prefixes first, each
        kind in flag order."""
        out = []
        for kind, table in (("PFX", self.prefixes), ("SFX", self.suffixes)):
            for flag in sorted(table):
                rules = table[flag]
                mark = "Y" if self.cross[(kind, flag)] else "N"
                out.append("%s %s %s %d" % (kind, flag, mark, len(rules)))
                for r in rules:
                    out.append("%s %s %s %s %s" % (kind, flag, r.strip or "0",
                                                   r.append or "0", r.condition))
                out.append("")
        return out
