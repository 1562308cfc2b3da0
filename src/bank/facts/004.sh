#!/usr/bin/env bash
# packages: bash man-db
# cd is a bash builtin with no program file; help cd prints its usage and options.
source "$FACTS"
key cmd 'help cd' 'info cd' 'whatis cd' 'which cd'
expect_eq "$(bash -c 'type -t cd')" builtin
expect_status 0 bash -c "$cmd"
expect_eq "$(sed -n 1p <<<"$output")" 'cd: cd [-L|[-P [-e]] [-@]] [dir]'
expect_match "$output" '^ +-P[[:space:]]'
expect_status '!0' bash -c 'which cd'
expect_eq "$output" ""
expect_status '!0' whatis cd
expect_match "$output" 'nothing appropriate'
echo "$cmd: $(sed -n 1p <<<"$(bash -c "$cmd")")"
