#!/usr/bin/env bash
# packages: bash login man-db
# HOME holds the home directory: login sets it from the account, cd without an argument and ~ use it, ${HOME} reads it like $HOME.
source "$FACTS"
# Typed answers have no wrong choices; these are the likely wrong ones.
key name HOME PWD USER HOMEDIR
expect_contains "$(man -P cat login 2>/dev/null)" 'The value for $HOME, $SHELL, $PATH, $LOGNAME, and $MAIL are set according to the appropriate fields in the password entry.'
mkdir home
out=$(env "$name=$PWD/home" bash -c 'cd; echo "$PWD" ~ "${HOME}"' 2>&1)
expect_eq "$out" "$PWD/home $PWD/home $PWD/home"
echo "with $name=$PWD/home, cd goes to, ~ and \${HOME} give: $out"
