#!/usr/bin/env bash
# packages: coreutils
# ls -l | tee listing.txt shows the listing and saves it; > saves without showing; 2> saves only errors.
set -euo pipefail
touch a b
shown=$(ls -l | tee listing.txt)
test -n "$shown"
test "$shown" = "$(cat listing.txt)"
test -z "$(ls -l > out1.txt)"
ls -l 2> err.txt >/dev/null
test ! -s err.txt
echo "tee showed $(wc -l <<<"$shown") lines and saved $(wc -l < listing.txt)"
