#ifndef LEXORN_AFFIX_RULE_INDEX_H_
#define LEXORN_AFFIX_RULE_INDEX_H_

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <string_view>
#include <utility>
#include <vector>

#include "util/strings.h"

namespace lexorn {

// The rules of one kind (prefix or suffix) filed in 256 lists by the first
// byte of their key: list 0 holds the rules whose key is empty, list b the
// rules whose key begins with byte b.
//
// Once finished, lists 1 to 255 are sorted by key (unsigned bytes, a string
// before every longer string that begins with it), with the rule read later
// first among equal keys; list 0 is in reverse reading order. In each list
// the rules are chained through `next`.
//
// Linking sets two skip links per rule of lists 1 to 255 so that a search
// visits only the rules whose key lies at the word's edge: `nextIfMatched`
// is taken after a rule whose key was found there, `nextIfUnmatched` after
// one whose key was not.
//
// Rule must have: std::string_view key() const, and `const Rule*` members
// next, nextIfMatched and nextIfUnmatched.
template <typename Rule>
class RuleIndex {
 public:
  // Files a rule. Its place in the list is settled by finish(). Rules are
  // kept in blocks rather than one allocation each, and never move.
  void add(Rule&& rule) {
    const Rule& stored = rules_.emplace_back(std::move(rule));
    std::string_view key = stored.key();
    unsigned char first = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
    lists_[first].push_back(&rules_.back());
  }

  // Orders and chains every list; sets the skip links when `link` is true.
  // An unlinked keyed list lets a search test at most its first rule.
  void finish(bool link) {
    std::vector<Keyed> keyed;
    for (int b = 0; b < 256; ++b) {
      std::vector<Rule*>& list = lists_[b];
      // Reading order reversed puts later rules first; a stable sort by key
      // keeps that among equal keys.
      std::reverse(list.begin(), list.end());
      if (b != 0) {
        keyed.clear();
        for (Rule* rule : list) keyed.push_back(Keyed{headOf(rule->key()), rule});
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
          if (x.head != y.head) return x.head < y.head;
          return x.rule->key() < y.rule->key();
        });
        for (size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].rule;
      }
      for (size_t i = 0; i < list.size(); ++i) {
        list[i]->next = i + 1 < list.size() ? list[i + 1] : nullptr;
        list[i]->nextIfMatched = nullptr;
        list[i]->nextIfUnmatched = nullptr;
      }
      if (link && b != 0) linkList(list);
    }
  }

  const Rule* first(unsigned char b) const {
    return lists_[b].empty() ? nullptr : lists_[b].front();
  }

  size_t size() const { return rules_.size(); }

 private:
  // A rule with the first eight bytes of its key as a big-endian number,
  // padded with zero bytes. Keys with different heads are in the order of
  // their heads, so the sort compares numbers in one array and reads keys
  // only to break ties.
  struct Keyed {
    uint64_t head;
    Rule* rule;
  };
  static uint64_t headOf(std::string_view key) {
    uint64_t head = 0;
    for (size_t i = 0; i < 8; ++i) {
      head = (head << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    }
    return head;
  }

  // True when `later`'s key begins with `earlier`'s key.
  static bool extends(const Rule& earlier, const Rule& later) {
    std::string_view a = earlier.key();
    std::string_view b = later.key();
    return b.substr(0, a.size()) == a;
  }

  // In a sorted list the rules that extend a rule follow it directly, as one
  // run. runEnd[i] is the index just past the run of rule i.
  static void linkList(std::vector<Rule*>& list) {
    size_t n = list.size();
    std::vector<size_t> runEnd(n, n);
    for (size_t i = n; i-- > 0;) {
      // Every rule in the run of a rule that extends i extends i as well, so
      // the walk may jump over whole runs.
      size_t j = i + 1;
      while (j < n && extends(*list[i], *list[j])) j = runEnd[j];
      runEnd[i] = j;
    }
    for (size_t i = 0; i < n; ++i) {
      list[i]->nextIfUnmatched = runEnd[i] < n ? list[runEnd[i]] : nullptr;
      list[i]->nextIfMatched = i + 1 < n && extends(*list[i], *list[i + 1]) ? list[i + 1] : nullptr;
    }
    // A search is inside the run of rule i only when i's key lay at the
    // word's edge. No key after the run can lie there too: it would be a
    // shorter prefix of i's key and so sort before it. The run's last rule
    // therefore ends the search.
    for (size_t i = 0; i < n; ++i) {
      if (runEnd[i] > i + 1) list[runEnd[i] - 1]->nextIfUnmatched = nullptr;
    }
  }

  std::deque<Rule> rules_;  // every rule, in reading order
  std::array<std::vector<Rule*>, 256> lists_;
};

}  // namespace lexorn

#endif  // LEXORN_AFFIX_RULE_INDEX_H_
