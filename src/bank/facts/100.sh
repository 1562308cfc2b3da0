#!/usr/bin/env bash
# packages: coreutils
# wc prints lines, words and bytes; the program is /usr/bin/wc, reachable as /bin/wc.
set -euo pipefail
printf 'one\ntwo\nthree\n' > file.txt
[ "$(wc file.txt)" = ' 3  3 14 file.txt' ]
[ "$(readlink -f /bin/wc)" = /usr/bin/wc ]
echo "wc file.txt: $(wc file.txt)"
