#!/usr/bin/env bash
# packages: coreutils
# who and users show who is logged in; whoami prints only your own name; groups your groups.
source "$FACTS"
key first who whoami groups
key second users whoami groups
expect_match "$($first --help)" 'users who are currently logged in'
expect_match "$($second --help)" 'Output who is currently logged in'
expect_match "$(whoami --help)" 'Print the user name associated with the current effective user ID'
echo "$first --help: $($first --help | sed -n 2p); $second --help: $($second --help | sed -n 2p)"
