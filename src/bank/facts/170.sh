#!/usr/bin/env bash
# packages: coreutils
# tail -f prints the last 10 lines and then each line appended, until it is stopped; tail -n 20
# and cat print once and end, and head has no -f.
source "$FACTS"
key cmd 'tail -f' 'tail -n 20' cat 'head -f'
seq 1 15 > app.log
$cmd app.log > seen.txt 2>&1 &
pid=$!
# Waits (while the command runs) until it has printed N lines.
wait_lines() {
    for _ in $(seq 150); do
        [ "$(wc -l < seen.txt)" -ge "$1" ] && return 0
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.2
    done
}
wait_lines 10
sleep 0.5
echo new line >> app.log
wait_lines 11
running=$(kill -0 "$pid" 2>/dev/null && echo yes || echo no)
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
expect_eq "$running" yes
expect_eq "$(sed -n 1p seen.txt)" 6
expect_eq "$(sed -n 11p seen.txt)" "new line"
expect_eq "$(wc -l < seen.txt)" 11
expect_status '!0' head -f app.log
expect_contains "$output" "invalid option -- 'f'"
echo "$cmd showed lines 6 to 15 and then: $(sed -n 11p seen.txt)"
