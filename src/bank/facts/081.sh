#!/usr/bin/env bash
# packages: coreutils
# ls -l | tee listing.txt shows the listing and saves it; > saves without showing; 2> saves only errors.
source "$FACTS"
key line 'ls -l | tee listing.txt' 'ls -l > listing.txt' 'ls -l | cat listing.txt' 'ls -l 2> listing.txt'
touch a b
shown=$(bash -c "$line" 2>/dev/null || true)
expect_match "$shown" ' a$'
expect_file listing.txt
expect_eq "$(cat listing.txt)" "$shown"
echo "$line showed $(wc -l <<<"$shown") lines and saved $(wc -l < listing.txt)"
