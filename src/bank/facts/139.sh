#!/usr/bin/env bash
# packages: procps man-db
# top lists the processes sorted by %CPU, highest first, and refreshes until you quit.
set -euo pipefail
out=$(top -b -n 1 -w 200)
header=$(grep -n -m 1 '^ *PID ' <<<"$out")
line=${header%%:*}
col=$(sed -n "${line}p" <<<"$out" | tr -s ' ' '\n' | grep -v '^$' | grep -n -x '%CPU' | cut -d: -f1)
cpu=$(tail -n +"$((line + 1))" <<<"$out" | awk -v c="$col" '{print $c}')
sort -g -r -c <<<"$cpu"
man -P cat top | tr -s ' \n' '  ' | grep -- '-n, --iterations = NUMBER Specifies the maximum number of iterations, or frames, top should produce before ending.' >/dev/null
echo "top's %CPU column, top down: $(head -n 3 <<<"$cpu" | tr '\n' ' ')"
