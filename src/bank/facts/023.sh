#!/usr/bin/env bash
# packages: grep
# grep -i ignores letter case; -v inverts, -c counts, -r recurses.
source "$FACTS"
key opt -i -v -c -r
printf 'error\nError\nERROR\nok\n' > log
expect_eq "$(grep -c error log)" 1
expect_eq "$(grep "$opt" error log | tr '\n' ' ')" "error Error ERROR "
echo "grep $opt error: $(grep "$opt" error log | tr '\n' ' ')"
