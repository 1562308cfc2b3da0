#!/usr/bin/env bash
# packages: coreutils
# date >> log.txt appends a line; date > log.txt replaces the contents; date | log.txt is no command.
set -euo pipefail
echo old > log.txt
date >> log.txt
date >> log.txt
[ "$(head -n 1 log.txt)" = old ]
[ "$(wc -l < log.txt)" -eq 3 ]
date > log.txt
[ "$(wc -l < log.txt)" -eq 1 ]
err=$(bash -c 'date | log.txt' 2>&1 || true)
echo "$err" | grep -q 'command not found'
echo ">> keeps the old line and adds two; > leaves 1 line; | log.txt: $err"
