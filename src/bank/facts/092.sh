#!/usr/bin/env bash
# packages: coreutils
# sort -k2 sorts by the second field; cut | sort loses the first names.
set -euo pipefail
printf 'Carol Young\nAlice Smith\nBob Adams\n' > names.txt
[ "$(sort -k2 names.txt | tr '\n' ',')" = 'Bob Adams,Alice Smith,Carol Young,' ]
[ "$(cut -d' ' -f2 names.txt | sort | tr '\n' ',')" = 'Adams,Smith,Young,' ]
[ "$(sort -r names.txt | sed -n 1p)" = 'Carol Young' ]
echo "sort -k2: $(sort -k2 names.txt | tr '\n' ',')"
