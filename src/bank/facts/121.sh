#!/usr/bin/env bash
# packages: man-db manpages passwd
# man -a passwd shows every page named passwd: passwd(1) and passwd(5).
set -euo pipefail
pages=$(man -aw passwd)
grep -q '/man1/passwd\.1' <<<"$pages"
grep -q '/man5/passwd\.5' <<<"$pages"
test "$(man -w passwd | wc -l)" = 1
echo "man -aw passwd: $(tr '\n' ' ' <<<"$pages")"
