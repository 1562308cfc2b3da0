#!/usr/bin/env bash
# packages: bash
# cd - goes back to the previous directory (OLDPWD) and prints it.
source "$FACTS"
key result $'/usr\nnow in /usr' $'now in '"$HOME" $'now in /' 'error'
out=$(bash -c 'cd /usr; cd /tmp; cd -; echo "now in $PWD"' 2>&1)
expect_eq "$out" "$result"
echo "$out" | tr '\n' ' '; echo
