#!/usr/bin/env bash
# packages: bash login man-db
# HOME holds the home directory: login sets it from the account, cd without an argument and ~ use it, ${HOME} reads it like $HOME.
set -euo pipefail
man -P cat login | tr -s ' \n' ' ' > login.txt
grep -q 'The value for $HOME, $SHELL, $PATH, $LOGNAME, and $MAIL are set according to the appropriate fields in the password entry.' login.txt
mkdir home
out=$(HOME="$PWD/home" bash -c 'cd; echo "$PWD" ~ "${HOME}"')
[ "$out" = "$PWD/home $PWD/home $PWD/home" ]
echo "with HOME=$PWD/home, cd goes to, ~ and \${HOME} give: $out"
