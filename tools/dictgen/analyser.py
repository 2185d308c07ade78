"""Looks a word up in a generated dictionary the way the checker's affix
stripping does: the word itself, one suffix rule, one prefix rule, or a
prefix and a suffix rule together. Compounds are not analysed here.

The build uses it to find which attested forms the lemmas already derive
(those need no line of their own in the word list).
"""

import collections


class Analyser:
    def __init__(self, rules, entries, forbidden="!"):
        """rules: affixmodel.RuleSet; entries: {word: flags}."""
        self.forbidden = forbidden
        self.rules = rules
        self.entries = entries
        self._suffix_by_append = collections.defaultdict(list)
        for flag, rs in rules.suffixes.items():
            for r in rs:
                self._suffix_by_append[r.append].append(r)
        self._prefix_by_append = collections.defaultdict(list)
        for flag, rs in rules.prefixes.items():
            for r in rs:
                self._prefix_by_append[r.append].append(r)
        self._max_suffix = max((len(a) for a in self._suffix_by_append), default=0)
        self._max_prefix = max((len(a) for a in self._prefix_by_append), default=0)

    def _suffix_roots(self, word, cross_flag=None):
        n = len(word)
        for k in range(1, min(self._max_suffix, n - 1) + 1):
            for r in self._suffix_by_append.get(word[n - k:], ()):
                if cross_flag and not self.rules.cross.get(("SFX", r.flag)):
                    continue
                stem = word[:n - k] + r.strip
                flags = self.entries.get(stem)
                if flags is None or r.flag not in flags:
                    continue
                if cross_flag and cross_flag not in flags:
                    continue
                if self.rules._suffix_applies(stem, r):
                    yield stem

    def roots(self, word):
        """The entries from which `word` derives by at most one suffix: the
        word itself when it is an entry, and the stems of suffix rules."""
        out = set()
        if word in self.entries:
            out.add(word)
        out.update(self._suffix_roots(word))
        return out

    def derives(self, word):
        """True when the entries accept `word` by themselves or by affixes.
        An entry whose first flag is the forbidden flag is no word by
        itself, and is then not analysed further."""
        flags = self.entries.get(word)
        if flags is not None:
            return not flags.startswith(self.forbidden)
        for _ in self._suffix_roots(word):
            return True
        n = len(word)
        for k in range(1, min(self._max_prefix, n - 1) + 1):
            for r in self._prefix_by_append.get(word[:k], ()):
                stem = r.strip + word[k:]
                if not self.rules._prefix_applies(stem, r):
                    continue
                flags = self.entries.get(stem)
                if flags is not None and r.flag in flags:
                    return True
                if self.rules.cross.get(("PFX", r.flag)):
                    for _ in self._suffix_roots(stem, cross_flag=r.flag):
                        return True
        return False
