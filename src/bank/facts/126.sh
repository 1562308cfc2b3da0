#!/usr/bin/env bash
# packages: tar
# tar -xvf prints the name of each file it extracts, into the current directory, overwriting by default.
set -euo pipefail
mkdir src && echo new > src/a.jpg && tar -cf photos.tar -C src a.jpg
echo old > a.jpg
out=$(tar -xvf photos.tar)
[ "$out" = a.jpg ]
[ "$(cat a.jpg)" = new ]
echo old > a.jpg
tar -xkf photos.tar 2>/dev/null || true
[ "$(cat a.jpg)" = old ]
echo "tar -xvf printed: $out (and overwrote the old a.jpg; -k kept it)"
