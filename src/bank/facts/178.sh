#!/usr/bin/env bash
# packages: procps bash
# pgrep NAME prints the IDs of the processes with that name; kill -l rejects a name that is no signal.
set -euo pipefail
cp /bin/sleep sshd
./sshd 30 &
pid=$!
found=
for _ in $(seq 100); do
    found=$(pgrep -x sshd || true)
    grep -qx "$pid" <<<"$found" && break
    sleep 0.2
done
kill "$pid"
grep -qx "$pid" <<<"$found"
err=$(bash -c 'kill -l sshd' 2>&1 || true)
grep -q 'invalid signal' <<<"$err"
echo "pgrep -x sshd printed $pid, the ID of the process started as ./sshd"
