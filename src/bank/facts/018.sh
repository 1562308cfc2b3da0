#!/usr/bin/env bash
# packages: coreutils
# date >> log.txt appends a line; date > log.txt replaces the contents; date | log.txt is no command.
source "$FACTS"
key append '>>' '>' '<' '|'
echo old > log.txt
bash -c "date $append log.txt; date $append log.txt" >/dev/null 2>&1 || true
expect_eq "$(head -n 1 log.txt)" old
expect_eq "$(wc -l < log.txt)" 3
date > log.txt
expect_eq "$(wc -l < log.txt)" 1
expect_match "$(bash -c 'date | log.txt' 2>&1 || true)" 'command not found'
echo "date $append log.txt twice: $(wc -l < log.txt) line(s) after >; the old line was kept"
