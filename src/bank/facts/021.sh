#!/usr/bin/env bash
# packages: coreutils
# An absolute path names the same file from any directory; relative paths depend on the current one.
source "$FACTS"
key path "$PWD/home/alice/docs/notes.txt" docs/notes.txt ../alice/docs/notes.txt ./docs/notes.txt
mkdir -p home/alice/docs other
echo notes > home/alice/docs/notes.txt
for from in other home/alice /; do
    expect_eq "$(cd "$from" && cat "$path" 2>&1)" notes
done
expect_eq "${path:0:1}" /
echo "$path is found from every directory; docs/notes.txt only from home/alice"
