#!/usr/bin/env bash
# packages: bash coreutils
# On a directory, r lists names, x lets you enter and reach files, w with x changes entries,
# and x does not make the programs inside runnable.
source "$FACTS"
# Runs as an ordinary user (root would pass every permission check).
expect_eq "$(id -u | grep -cx 0)" 0
key list_bit 4 1 2
key enter_bit 1 4 2
key change_bits 3 1 4
mkdir d && touch d/file && printf '#!/bin/sh\necho ran\n' > d/prog && chmod 644 d/prog
chmod "${list_bit}00" d
expect_status 0 ls d
expect_eq "$output" $'file\nprog'
chmod 400 d
expect_status '!0' bash -c 'cd d'
chmod "${enter_bit}00" d
expect_status 0 bash -c 'cd d && cat file'
chmod 100 d
expect_status '!0' ls d
expect_status '!0' touch d/new
echo "r only: ls works, cd refused; x only: cd and reading a file by name work, ls and creating refused"
expect_status '!0' d/prog
echo "x on the directory does not run a program without its own x bit"
chmod "${change_bits}00" d
expect_status 0 bash -c 'touch d/new && mv d/new d/renamed && rm d/renamed'
chmod 500 d
expect_status '!0' touch d/new
chmod 700 d
echo "w+x: create, rename and delete work; without w they are refused"
