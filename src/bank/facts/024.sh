#!/usr/bin/env bash
# packages: bash coreutils
# $(date +%A) inside double quotes is replaced by the weekday.
source "$FACTS"
key printed "Today is $(date +%A)" 'Today is $(date +%A)' 'Today is date +%A' 'error'
out=$(bash -c 'echo "Today is $(date +%A)"' 2>&1)
expect_match "$out" '^Today is (Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday)$'
expect_eq "$out" "$printed"
expect_eq "$(bash -c "echo 'Today is \$(date +%A)'")" 'Today is $(date +%A)'
echo "$out"
