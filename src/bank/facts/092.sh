#!/usr/bin/env bash
# packages: coreutils
# sort -k2 sorts by the second field; cut | sort loses the first names.
source "$FACTS"
key cmd 'sort -k2 names.txt' 'sort -r names.txt' 'sort -n names.txt' "cut -d' ' -f2 names.txt | sort"
printf 'Carol Young\nAlice Smith\nBob Adams\n' > names.txt
expect_eq "$(bash -c "$cmd" | tr '\n' ',')" 'Bob Adams,Alice Smith,Carol Young,'
echo "$cmd: $(bash -c "$cmd" | tr '\n' ',')"
