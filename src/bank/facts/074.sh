#!/usr/bin/env bash
# packages: findutils
# 2> /dev/null hides only the error messages; > /dev/null hides the results; 2>&1 keeps both on screen.
source "$FACTS"
key redirect '2> /dev/null' '> /dev/null' '&> /dev/null' '2>&1'
touch a.log
mkdir locked && chmod 000 locked
out=$(bash -c "find . -name '*.log' $redirect" 2>&1 || true)
expect_eq "$out" ./a.log
expect_match "$(find . -name '*.log' 2>&1 || true)" 'Permission denied'
echo "find with $redirect: $out"
chmod 700 locked
