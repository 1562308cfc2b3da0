#!/usr/bin/env bash
# packages: diffutils
# diff prints the differing lines (2c2, < b, > B); cmp reports only the first differing byte.
source "$FACTS"
key cmd diff cmp wc sort
printf 'a\nb\nc\n' > old.txt
printf 'a\nB\nc\n' > new.txt
expect_eq "$($cmd old.txt new.txt || true)" $'2c2\n< b\n---\n> B'
expect_contains "$(cmp old.txt new.txt || true)" 'differ: byte 3, line 2'
echo "$cmd: $(diff old.txt new.txt | tr '\n' ' ')"
