#!/usr/bin/env bash
# packages: coreutils
# cat -n numbers every line, empty ones included; nl skips empty lines; cat -s and tac add no numbers.
source "$FACTS"
key cmd 'cat -n' 'cat -A' 'cat -s' tac
printf 'one\n\ntwo\n' > notes.txt
expect_eq "$($cmd notes.txt)" "$(printf '     1\tone\n     2\t\n     3\ttwo')"
expect_eq "$(nl notes.txt | grep -c '^ *[0-9]')" 2
echo "$cmd: $($cmd notes.txt | tr '\t\n' ' |')"
