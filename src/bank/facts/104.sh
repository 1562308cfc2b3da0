#!/usr/bin/env bash
# packages: coreutils sed
# head -n 1, head -1, sed -n 1p and sed q each print only the first line.
source "$FACTS"
# Every choice is right; the mutation is a plausible wrong one.
key cmds 'head -n 1|head -1|sed -n 1p|sed q' 'head -n 1|head -1|sed -n 1p|sed 1q|tail -n 1'
printf 'first\nsecond\nthird\n' > file.txt
IFS='|' read -r -a list <<<"$cmds"
for c in "${list[@]}"; do
    expect_eq "$($c file.txt)" first
done
echo "head -n 1, head -1, sed -n 1p, sed q: all print 'first' only"
