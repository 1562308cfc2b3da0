#!/usr/bin/env bash
# packages: systemd man-db
# journalctl -u shows one unit's messages; systemctl has no log verb.
set -euo pipefail
man -P cat journalctl | tr -s ' \n' ' ' > journalctl.txt
grep -q -- '-u, --unit=UNIT|PATTERN Show messages for the specified systemd unit UNIT' journalctl.txt
out=$(systemctl log cron 2>&1 || true)
[ "$out" = "Unknown command verb log." ]
echo "journalctl -u: show messages for the specified systemd unit; systemctl log: $out"
