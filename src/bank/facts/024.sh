#!/usr/bin/env bash
# packages: bash coreutils
# $(date +%A) inside double quotes is replaced by the weekday.
set -euo pipefail
out=$(bash -c 'echo "Today is $(date +%A)"')
grep -Eqx 'Today is (Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday)' <<<"$out"
[ "$(bash -c "echo 'Today is \$(date +%A)'")" = 'Today is $(date +%A)' ]
echo "$out"
