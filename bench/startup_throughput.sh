#!/usr/bin/env bash
# Start-up time of lexorn on an empty file and its throughput on a large
# generated text, in ISO 8859-2 and in UTF-8 (the same words). The clean
# text has no misspelt word; in the mixed one 5% of the words are misspelt,
# so its time is mostly that of the suggestions.
# Usage: bench/startup_throughput.sh [path/to/lexorn]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/lexorn}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

: > "$work/empty.txt"
runs=10
start=$(date +%s%N)
for _ in $(seq $runs); do "$bin" "$work/empty.txt" > /dev/null; done
end=$(date +%s%N)
echo "start-up on an empty file: $(( (end - start) / runs / 1000000 )) ms (mean of $runs runs)"

python3 "$here/make_text.py" "$here/../data/hu.dic" 200000 0 > "$work/clean.txt"
python3 "$here/make_text.py" "$here/../data/hu.dic" 200000 5 > "$work/mixed.txt"
iconv -f ISO-8859-2 -t UTF-8 "$work/clean.txt" > "$work/clean-utf8.txt"
iconv -f ISO-8859-2 -t UTF-8 "$work/mixed.txt" > "$work/mixed-utf8.txt"
for text in clean clean-utf8 mixed mixed-utf8; do
  words=$(wc -w < "$work/$text.txt")
  start=$(date +%s%N)
  "$bin" "$work/$text.txt" > "$work/$text.out"
  end=$(date +%s%N)
  ms=$(( (end - start) / 1000000 ))
  reported=$(wc -l < "$work/$text.out")
  echo "$text text: $words words in $ms ms ($(( words * 1000 / (ms > 0 ? ms : 1) )) words/s), $reported lines reported"
done
