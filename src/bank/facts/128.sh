#!/usr/bin/env bash
# packages: coreutils
# --version prints the version and exits; --about is not an option.
source "$FACTS"
key opt --version -v --about --release
expect_match "$(ls "$opt" 2>&1 | sed -n 1p)" '^ls \(GNU coreutils\) '
expect_match "$(tar "$opt" 2>&1 | sed -n 1p)" 'GNU tar'
expect_match "$(gzip "$opt" 2>&1 | sed -n 1p)" '^gzip [0-9]'
echo "$(ls --version | sed -n 1p)"
