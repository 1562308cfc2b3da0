#!/usr/bin/env bash
# packages: coreutils
# cat -n numbers every line, empty ones included; nl skips empty lines; cat -s and tac add no numbers.
set -euo pipefail
printf 'one\n\ntwo\n' > notes.txt
[ "$(cat -n notes.txt | awk '{print $1}' | tr '\n' ' ')" = '1 2 3 ' ]
[ "$(nl notes.txt | grep -c '^ *[0-9]')" -eq 2 ]
if cat -s notes.txt | grep '^ *[0-9]' >/dev/null; then echo "unexpected: cat ..."; exit 1; fi
[ "$(tac notes.txt | sed -n 1p)" = two ]
echo "cat -n: $(cat -n notes.txt | tr '\t\n' ' |')"
