#!/usr/bin/env bash
# packages: bash python3
# SIGKILL cannot be caught or ignored: a process that ignores TERM and KILL still dies at once.
set -euo pipefail
python3 -c '
import signal, sys
try:
    signal.signal(signal.SIGKILL, signal.SIG_IGN)
except OSError as e:
    print("signal(SIGKILL):", e); sys.exit(0)
sys.exit(1)'
bash -c 'trap "" TERM KILL; sleep 30' &
pid=$!
sleep 0.5
kill -TERM "$pid"
sleep 0.5
kill -0 "$pid"
kill -KILL "$pid"
set +e; wait "$pid"; rc=$?; set -e
[ "$rc" -eq 137 ]
echo "the process ignored SIGTERM but SIGKILL ended it (status $rc = 128 + 9)"
