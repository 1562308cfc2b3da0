#!/usr/bin/env bash
# packages: procps man-db
# top lists the processes sorted by %CPU, highest first, and refreshes until you quit.
source "$FACTS"
key cmd 'top -b -n 1 -w 200' 'ps aux' 'jobs' 'pstree'
out=$(bash -c "$cmd" 2>&1)
header=$(grep -n -m 1 '^ *PID ' <<<"$out" || true)
expect_match "$header" '%CPU'
line=${header%%:*}
col=$(sed -n "${line}p" <<<"$out" | tr -s ' ' '\n' | grep -v '^$' | grep -n -x '%CPU' | cut -d: -f1)
cpu=$(tail -n +"$((line + 1))" <<<"$out" | awk -v c="$col" '{print $c}')
expect_status 0 sort -g -r -c <<<"$cpu"
expect_match "$(sed -n 1p <<<"$out")" '^top - '
expect_contains "$(man -P cat top 2>/dev/null)" '-d, --delay = SECS [.TENTHS] Specifies the delay between screen updates'
echo "top's %CPU column, top down: $(head -n 3 <<<"$cpu" | tr '\n' ' ')"
