#!/usr/bin/env bash
# packages: bash
# $? holds the exit status of the last command; $! the last background PID, $$ the shell's PID, $# the argument count.
source "$FACTS"
key param '$?' '$!' '$$' '$#'
expect_eq "$(bash -c "false; echo $param")" 1
expect_eq "$(bash -c "true; echo $param")" 0
expect_eq "$(bash -c "(exit 7); echo $param")" 7
echo "false; echo $param prints $(bash -c "false; echo $param")"
