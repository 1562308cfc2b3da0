#!/usr/bin/env bash
# packages: coreutils
# Only rm -r deletes a directory with its contents; rmdir and plain rm refuse.
set -euo pipefail
mkdir -p old/sub && touch old/a old/sub/b
m1=$(rmdir old 2>&1) && exit 1 || true
grep -q 'Directory not empty' <<<"$m1"
m2=$(rm old 2>&1) && exit 1 || true
grep -q 'Is a directory' <<<"$m2"
rmdir -p old 2>/dev/null && exit 1 || true
[ -d old/sub ]
rm -r old
[ ! -e old ]
echo "rmdir: $m1 | rm: $m2 | rm -r old: gone"
