#!/usr/bin/env bash
# packages: bash python3
# SIGKILL cannot be caught or ignored: a process that ignores SIGTERM still dies of SIGKILL at once.
set -euo pipefail
python3 -c '
import signal, sys
try:
    signal.signal(signal.SIGKILL, signal.SIG_IGN)
except OSError as e:
    print("signal(SIGKILL):", e); sys.exit(0)
sys.exit(1)'
bash -c 'trap "" TERM; touch ready; sleep 30' &
pid=$!
for _ in $(seq 100); do [ -e ready ] && break; sleep 0.2; done
kill -TERM "$pid"
sleep 1
kill -0 "$pid"
kill -KILL "$pid"
set +e; wait "$pid"; rc=$?; set -e
[ "$rc" -eq 137 ]
echo "the process ignored SIGTERM but SIGKILL ended it (status $rc = 128 + 9)"
