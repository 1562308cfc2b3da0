#!/usr/bin/env bash
# packages: coreutils
# echo hello | tr a-z A-Z prints HELLO: each lowercase letter becomes the capital at the same
# place of the second set, every letter, not the first alone.
source "$FACTS"
key out HELLO hello Hello 'a-z A-Z'
expect_eq "$(echo hello | tr a-z A-Z)" "$out"
expect_eq "$(echo 'hello world' | tr a-z A-Z)" 'HELLO WORLD'
expect_eq "$(echo HELLO | tr A-Z a-z)" hello
echo "echo hello | tr a-z A-Z: $(echo hello | tr a-z A-Z)"
