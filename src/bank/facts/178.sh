#!/usr/bin/env bash
# packages: procps bash
# pgrep NAME prints the IDs of the running processes with that name; jobs lists only the
# shell's own jobs, kill -l rejects a name that is no signal, ps -u selects by user.
source "$FACTS"
key cmd pgrep jobs 'kill -l' 'ps -u'
cp /bin/sleep sshd
./sshd 60 &
pid=$!
for _ in $(seq 150); do pgrep -x sshd | grep -qx "$pid" && break; sleep 0.2; done
found=$(bash -c "$cmd sshd" 2>&1 || true)
kill "$pid"
expect_match "$found" "^$pid\$"
expect_no_match "$found" '[^0-9]'
expect_status '!0' bash -c 'kill -l sshd'
expect_contains "$output" 'invalid signal'
echo "$cmd sshd printed $pid, the ID of the process started as ./sshd"
