#!/usr/bin/env bash
# packages: procps
# ps aux lists every process with USER, PID, %CPU, %MEM and COMMAND columns.
set -euo pipefail
header=$(ps aux | sed -n 1p)
for col in USER PID %CPU %MEM COMMAND; do grep -qw -- "$col" <<<"$header"; done
test "$(ps aux | awk 'NR > 1 && $2 == 1' | wc -l)" = 1
echo "$header"
