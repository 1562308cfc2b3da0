#!/usr/bin/env bash
# packages: coreutils grep gzip
# ls DIR | grep 'zip$' keeps the names that end in zip; '^zip' keeps those that begin with it;
# ls DIR > grep writes a file named grep; grep PATTERN DIR only says that DIR is a directory.
set -euo pipefail
mkdir bin && (cd bin && touch gzip gunzip zip zipinfo zcat)
[ "$(ls bin | grep 'zip$' | tr '\n' ' ')" = "gunzip gzip zip " ]
[ "$(ls bin | grep '^zip' | tr '\n' ' ')" = "zip zipinfo " ]
ls bin > grep 'zip$' 2>/dev/null || true
[ "$(grep -c -E "^(gzip|gunzip|zip|zipinfo|zcat)$" grep)" -eq 5 ]
out=$(grep 'zip$' bin 2>&1 || true)
[ "$out" = 'grep: bin: Is a directory' ]
ls /usr/bin > names.txt
grep -qx gzip names.txt
echo "ls /usr/bin | grep 'zip\$': $(grep 'zip$' names.txt | tr '\n' ' ')"
