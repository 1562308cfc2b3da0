#!/usr/bin/env bash
# packages: bash coreutils
# ls -l > less writes the listing into a file named less instead of starting the pager.
source "$FACTS"
key outcome 'file less' 'paged' 'error' 'nothing'
touch a b
out=$(bash -c 'ls -l > less' 2>&1)
case $outcome in
    'file less') expect_eq "$out" ""; expect_file less; expect_match "$(cat less)" ' a$' ;;
    paged) expect_match "$out" ' a$' ;;
    error) expect_match "$out" 'less' ;;
    nothing) expect_no_file less ;;
esac
echo "file less now holds: $(head -n1 less)"
