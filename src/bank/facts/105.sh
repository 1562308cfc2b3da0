#!/usr/bin/env bash
# packages: util-linux systemd kmod man-db
# needs: root
# dmesg prints the kernel's messages, journalctl -k the kernel messages of this boot; lsmod
# lists modules and journalctl -u the messages of a unit. Reading the kernel's buffer needs root.
source "$FACTS"
key kernel_log dmesg lsmod 'journalctl -u kernel'
key journal_flag -k -u
out=$($kernel_log 2>&1 | head -n 5 || true)
expect_match "$out" '^\[ *[0-9]+\.[0-9]+\] '
expect_contains "$(man -P cat journalctl 2>/dev/null)" "$journal_flag, --dmesg Show only kernel messages."
expect_contains "$(man -P cat dmesg 2>/dev/null)" 'dmesg - print or control the kernel ring buffer'
echo "$kernel_log: $(head -n 1 <<<"$out" | cut -c1-60); journalctl $journal_flag: Show only kernel messages"
