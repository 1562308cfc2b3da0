#!/usr/bin/env bash
# packages: coreutils
# wc prints lines, words and bytes; the program is /usr/bin/wc, reachable as /bin/wc.
source "$FACTS"
# Typed answers have no wrong choices; these are the likely wrong ones.
key typed wc nl count cat
printf 'one\ntwo\nthree\n' > file.txt
expect_eq "$("$typed" file.txt 2>&1)" ' 3  3 14 file.txt'
expect_eq "$(/bin/wc file.txt)" ' 3  3 14 file.txt'
expect_eq "$(readlink -f /bin/wc)" /usr/bin/wc
echo "$typed file.txt: $(wc file.txt)"
