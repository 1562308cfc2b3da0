#!/usr/bin/env bash
# packages: gzip man-db base-files
# gzip -9 (--best) usually makes the smallest file, though the manual warns it is rarely worse than the default -6.
set -euo pipefail
man -P cat gzip 2>/dev/null | tr -s ' \n' ' ' > gzip.txt
grep -q 'In some rare cases, the --best option gives worse compression than the default compression level (-6).' gzip.txt
grep -q -- '-9 or --best indicates the slowest com‐ pression method (best compression). The default compression level is -6' gzip.txt ||
    grep -q 'The default compression level is -6' gzip.txt
for i in $(seq 1 40); do cat /usr/share/common-licenses/GPL-3; done > notes.txt
gzip -1 -c notes.txt > fast.gz
gzip -c notes.txt > default.gz
gzip -9 -c notes.txt > best.gz
f=$(stat -c %s fast.gz) d=$(stat -c %s default.gz) b=$(stat -c %s best.gz)
[ "$b" -le "$d" ]
[ "$d" -lt "$f" ]
cmp <(gunzip -c best.gz) notes.txt
cmp <(gunzip -c fast.gz) notes.txt
echo "sizes: -1 $f, default $d, -9 $b bytes; gunzip reads both"
