#!/usr/bin/env bash
# packages: coreutils
# ls -a shows hidden files, and . and ..; ls -l, -h and -R do not show hidden files.
source "$FACTS"
key opt -a -l -h -R
touch .bashrc visible
expect_match "$(ls "$opt")" '^\.bashrc$'
expect_match "$(ls "$opt")" '^\.\.$'
expect_no_match "$(ls)" 'bashrc'
echo "ls $opt: $(ls "$opt" | tr '\n' ' ')"
