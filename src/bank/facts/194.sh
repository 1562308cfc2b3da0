#!/usr/bin/env bash
# packages: coreutils
# sort compares lines as text: 10, 100, 9; -n compares values: 9, 10, 100; -r reverses.
source "$FACTS"
key order 10,100,9 9,10,100 100,10,9 9,100,10
printf '10\n9\n100\n' > sizes.txt
expect_eq "$(sort sizes.txt | paste -sd,)" "$order"
expect_eq "$(sort -n sizes.txt | paste -sd,)" 9,10,100
expect_eq "$(sort -nr sizes.txt | paste -sd,)" 100,10,9
expect_eq "$(sort -r sizes.txt | paste -sd,)" 9,100,10
echo "sort: $(sort sizes.txt | paste -sd,); sort -n: $(sort -n sizes.txt | paste -sd,)"
