#!/usr/bin/env bash
# packages: systemd man-db
# journalctl -u shows one unit's messages and -b limits them to the current boot; systemctl has no log verb.
source "$FACTS"
key cmd 'journalctl -u' 'systemctl log' 'dmesg' 'crontab -l'
tool=${cmd%% *} opt=${cmd#* }
text=$(man -P cat "$tool" 2>/dev/null)
expect_contains "$text" "$opt, --unit=UNIT|PATTERN Show messages for the specified systemd unit UNIT"
expect_eq "$(systemctl log cron 2>&1 || true)" "Unknown command verb log."
echo "man $tool: $opt, --unit=UNIT: show messages for the specified systemd unit; systemctl log: Unknown command verb log."
