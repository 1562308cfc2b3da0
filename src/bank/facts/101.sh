#!/usr/bin/env bash
# packages: procps
# ps aux lists every process with USER, PID, %CPU, %MEM and COMMAND columns.
source "$FACTS"
key cmd 'ps aux' 'jobs -l' ps pstree
out=$(bash -c "$cmd" 2>&1)
expect_match "$(sed -n 1p <<<"$out")" '^USER +PID +%CPU +%MEM .* COMMAND$'
# Every user's processes: PID 1, owned by root, is there too.
expect_match "$out" '^root +1 '
echo "$(sed -n 1p <<<"$out")"
