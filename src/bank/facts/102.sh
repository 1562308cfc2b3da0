#!/usr/bin/env bash
# packages: gzip man-db base-files
# gzip -9 (--best) usually makes the smallest file, though the manual warns it is rarely worse than the default -6.
source "$FACTS"
key opt -9 -1 -c -r
text=$(man -P cat gzip 2>/dev/null)
expect_contains "$text" 'In some rare cases, the --best option gives worse compression than the default compression level (-6).'
for i in $(seq 1 40); do cat /usr/share/common-licenses/GPL-3; done > notes.txt
cp notes.txt keep.txt
gzip -c notes.txt > default.gz
gzip -1 -c notes.txt > fast.gz
gzip "$opt" notes.txt >/dev/null 2>&1 || true
expect_file notes.txt.gz
b=$(stat -c %s notes.txt.gz) d=$(stat -c %s default.gz) f=$(stat -c %s fast.gz)
expect_eq "$(( b < d && d < f ))" 1
expect_eq "$(gunzip -c notes.txt.gz | cmp - keep.txt && echo same)" same
echo "sizes: -1 $f, default $d, $opt $b bytes"
