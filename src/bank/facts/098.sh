#!/usr/bin/env bash
# packages: systemd man-db
# journalctl -u shows one unit's messages and -b limits them to the current boot; systemctl has no log verb.
set -euo pipefail
man -P cat journalctl | tr -s ' \n' ' ' > journalctl.txt
grep -q -- '-u, --unit=UNIT|PATTERN Show messages for the specified systemd unit UNIT' journalctl.txt
grep -q 'Show messages from a specific boot. This will add a match for "_BOOT_ID=". The argument may be empty, in which case logs for the current boot will be shown' journalctl.txt
out=$(systemctl log cron 2>&1 || true)
[ "$out" = "Unknown command verb log." ]
echo "journalctl -u: show messages for the specified systemd unit; systemctl log: $out"
