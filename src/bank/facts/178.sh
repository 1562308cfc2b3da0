#!/usr/bin/env bash
# packages: procps bash
# pgrep NAME prints the IDs of the processes with that name; kill -l rejects a name that is no signal.
set -euo pipefail
cp /bin/sleep sshd
./sshd 30 &
pid=$!
sleep 0.5
found=$(pgrep -x sshd)
kill "$pid"
grep -qx "$pid" <<<"$found"
err=$(bash -c 'kill -l sshd' 2>&1 || true)
grep -q 'invalid signal specification' <<<"$err"
echo "pgrep -x sshd printed $pid, the ID of the process started as ./sshd"
