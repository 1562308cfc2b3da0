#!/usr/bin/env bash
# packages: procps
# uptime prints one line (time, up, users, load averages); w adds a table; /bin/uptime is /usr/bin/uptime.
set -euo pipefail
uptime > up.txt
[ "$(wc -l < up.txt)" -eq 1 ]
grep -Eq '^ *[0-9:]+ up .*users?, +load average: [0-9.]+, [0-9.]+, [0-9.]+$' up.txt
w > w.txt
[ "$(wc -l < w.txt)" -ge 2 ]
head -n 1 w.txt | grep -Eq ' up .*load average: '
sed -n 2p w.txt | grep -q '^USER'
[ "$(readlink -f /bin/uptime)" = /usr/bin/uptime ]
[ "$(dpkg -S /usr/bin/uptime | cut -d: -f1)" = procps ]
cat up.txt
