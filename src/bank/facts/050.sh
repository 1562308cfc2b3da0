#!/usr/bin/env bash
# packages: coreutils grep gzip
# ls DIR | grep 'zip$' keeps the names that end in zip; '^zip' keeps those that begin with it;
# ls DIR > grep writes a file named grep; grep PATTERN DIR only says that DIR is a directory.
source "$FACTS"
key line "ls bin | grep 'zip\$'" "ls bin | grep '^zip'" "ls bin > grep 'zip\$'" "grep 'zip\$' bin"
mkdir bin && (cd bin && touch gzip gunzip zip zipinfo zcat)
expect_eq "$(bash -c "$line" 2>&1 | tr '\n' ' ')" "gunzip gzip zip "
expect_match "$(ls /usr/bin | grep 'zip$')" '^gzip$'
echo "$line: $(bash -c "$line" | tr '\n' ' ')"
