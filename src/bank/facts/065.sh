#!/usr/bin/env bash
# packages: grep
# grep -n prints the matching lines with their line numbers; -c counts, -h drops names, -o prints only the match.
source "$FACTS"
key opt -n -c -h -o
printf 'ok\nerror: disk full\nfine\nerror: no space\n' > app.log
expect_eq "$(grep "$opt" error app.log)" $'2:error: disk full\n4:error: no space'
echo "grep $opt error app.log: $(grep -n error app.log | tr '\n' ' ')"
