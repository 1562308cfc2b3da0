#!/usr/bin/env bash
# packages: bash debianutils file
# type cd reports a shell builtin; which finds no file for cd; type names a program's path.
source "$FACTS"
key cmd type which whereis file
expect_eq "$(bash -c "$cmd cd" 2>&1)" "cd is a shell builtin"
expect_match "$(bash -c "$cmd date")" '^date is (/usr)?/bin/date$'
expect_status '!0' which cd
echo "$cmd cd: $(bash -c "$cmd cd"); $cmd date: $(bash -c "$cmd date")"
