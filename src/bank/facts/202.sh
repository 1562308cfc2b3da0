#!/usr/bin/env bash
# packages: procps
# uptime prints one line: the time, how long the system has run, the users and the load
# averages; w adds a table of users below that line and top a full-screen list. /bin/uptime
# and /usr/bin/uptime are the same program.
source "$FACTS"
key first uptime w top
key second /usr/bin/uptime w top
key third /bin/uptime w top
for c in "$first" "$second" "$third"; do
    out=$($c 2>&1 || true)
    expect_eq "$(wc -l <<<"$out")" 1
    expect_match "$out" '^ *[0-9:]+ up .*users?, +load average: [0-9.]+, [0-9.]+, [0-9.]+$'
done
w=$(w)
expect_match "$(sed -n 1p <<<"$w")" ' up .*load average: '
expect_match "$(sed -n 2p <<<"$w")" '^USER '
expect_eq "$(readlink -f /bin/uptime)" /usr/bin/uptime
expect_eq "$(dpkg -S /usr/bin/uptime | cut -d: -f1)" procps
uptime
