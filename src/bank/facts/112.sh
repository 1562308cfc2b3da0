#!/usr/bin/env bash
# packages: bash coreutils
# ls -l > less writes the listing into a file named less instead of starting the pager.
set -euo pipefail
touch a b
out=$(bash -c 'ls -l > less')
[ -z "$out" ]; [ -f less ]
grep -q ' a$' less
echo "file less now holds: $(head -n1 less)"
