#!/usr/bin/env bash
# packages: bash
# $? holds the exit status of the last command; $! the last background PID, $$ the shell's PID, $# the argument count.
set -uo pipefail
test "$(bash -c 'false; echo $?')" = 1 || exit 1
test "$(bash -c 'true; echo $?')" = 0 || exit 1
test "$(bash -c 'echo $#' x a b c)" = 3 || exit 1
test "$(bash -c 'sleep 0 & test "$!" -gt 0 && test "$!" != "$$" && echo ok')" = ok || exit 1
echo "false; echo \$? prints $(bash -c 'false; echo $?')"
