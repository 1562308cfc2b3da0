#!/usr/bin/env bash
# packages: coreutils
# echo hello | tr a-z A-Z prints HELLO.
set -euo pipefail
out=$(echo hello | tr a-z A-Z)
[ "$out" = HELLO ]
echo "$out"
