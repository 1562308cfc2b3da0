#!/usr/bin/env bash
# packages: bash python3
# False: SIGKILL cannot be caught or ignored, so a process gets no chance to clean up; one that
# ignores SIGTERM and traps it to clean up is still ended at once by SIGKILL.
source "$FACTS"
key answer False True
expect_contains "$(python3 -c '
import signal
try:
    signal.signal(signal.SIGKILL, signal.SIG_IGN)
except OSError as e:
    print(e)' 2>&1)" 'Invalid argument'
# A process that sets a cleanup trap on KILL and ignores TERM, then waits.
bash -c 'trap "touch cleaned; exit" KILL 2>/dev/null; trap "" TERM; touch ready; sleep 60' &
pid=$!
for _ in $(seq 150); do [ -e ready ] && break; sleep 0.2; done
kill -TERM "$pid"
sleep 1
expect_status 0 kill -0 "$pid"
kill -KILL "$pid"
status=0
wait "$pid" || status=$?
expect_eq "$status" 137
can_clean_up=$([ -e cleaned ] && echo True || echo False)
expect_eq "$can_clean_up" "$answer"
echo "the process ignored SIGTERM, but SIGKILL ended it with status $status and its trap never ran"
