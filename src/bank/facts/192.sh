#!/usr/bin/env bash
# packages: gzip coreutils
# gzip -l lists the compressed and uncompressed sizes and the ratio and leaves the file alone;
# -t prints nothing for a sound file, -v on a .gz file refuses, ls -l shows the size on disk.
source "$FACTS"
key cmd 'gzip -l' 'gzip -t' 'gzip -v' 'ls -l'
seq 1 20000 > notes.txt
size=$(stat -c %s notes.txt)
gzip notes.txt
packed=$(stat -c %s notes.txt.gz)
out=$($cmd notes.txt.gz 2>&1 || true)
expect_match "$out" '^ +compressed +uncompressed +ratio +uncompressed_name$'
expect_match "$out" "^ +$packed +$size +[0-9.]+% +notes.txt\$"
expect_file notes.txt.gz
expect_no_file notes.txt
expect_eq "$(gzip -t notes.txt.gz 2>&1)" ""
expect_contains "$(gzip -v notes.txt.gz 2>&1 || true)" 'gzip: notes.txt.gz already has .gz suffix -- unchanged'
echo "$cmd notes.txt.gz: $(tail -n 1 <<<"$out" | tr -s ' ')"
