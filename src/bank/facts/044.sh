#!/usr/bin/env bash
# packages: coreutils
# Linux file systems keep report.txt and Report.txt apart; command names are case-sensitive too.
source "$FACTS"
key answer True False
echo a > report.txt
echo b > Report.txt
case $answer in
    True) expect_eq "$(ls | tr '\n' ' ')" 'Report.txt report.txt ' ;;
    False) expect_eq "$(ls | wc -l)" 1 ;;
esac
expect_eq "$(cat report.txt)" a
expect_eq "$(cat Report.txt)" b
echo "on $(stat -f -c %T .): $(ls | tr '\n' ' ')side by side"
