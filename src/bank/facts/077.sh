#!/usr/bin/env bash
# packages: diffutils
# diff prints the differing lines (2c2, < b, > B); cmp reports only the first differing byte.
set -euo pipefail
printf 'a\nb\nc\n' > old.txt
printf 'a\nB\nc\n' > new.txt
out=$(diff old.txt new.txt || true)
test "$out" = $'2c2\n< b\n---\n> B'
{ cmp old.txt new.txt || true; } | grep 'differ: byte 3, line 2' >/dev/null
if diff old.txt old.txt | grep . >/dev/null; then exit 1; fi
echo "diff: $(tr '\n' ' ' <<<"$out")| cmp: $(cmp old.txt new.txt || true)"
