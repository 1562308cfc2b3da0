#!/usr/bin/env bash
# packages: coreutils sed
# head -n 1, head -1, sed -n 1p and sed q each print only the first line.
set -euo pipefail
printf 'first\nsecond\nthird\n' > file.txt
for c in 'head -n 1' 'head -1' 'sed -n 1p' 'sed q'; do
    [ "$($c file.txt)" = first ] || { echo "$c printed $($c file.txt)"; exit 1; }
done
echo "head -n 1, head -1, sed -n 1p, sed q: all print 'first' only"
