#!/usr/bin/env bash
# packages: bash procps
# Ctrl+Z sends SIGTSTP, which stops the foreground job; fg %1 brings job 1 back; Ctrl+C is
# SIGINT; jobs lists only the current shell's jobs.
set -euo pipefail
out=$(bash -c '
    set -m
    echo "jobs of a fresh shell: [$(jobs)]"
    sleep 30 &
    kill -TSTP %1
    sleep 0.5
    jobs
    kill -CONT %1; kill %1; wait %1 || true
    sleep 0.2 &
    fg %1
' 2>&1)
echo "$out"
grep -q '^jobs of a fresh shell: \[\]$' <<<"$out"
grep -q 'Stopped.*sleep 30' <<<"$out"
grep -q '^sleep 0.2$' <<<"$out"     # fg names the job it brings back and waits for it
[ "$(kill -l TSTP)" = 20 ] && [ "$(kill -l INT)" = 2 ]
echo "SIGTSTP stopped job 1; fg %1 brought a job back"
