#!/usr/bin/env bash
# packages: util-linux systemd kmod man-db
# dmesg prints the kernel's messages, journalctl -k the kernel messages of this boot; lsmod lists modules.
set -euo pipefail
man -P cat dmesg 2>/dev/null | grep -q 'examine or control the kernel ring buffer'
man -P cat journalctl 2>/dev/null | grep -A2 -- '-k, --dmesg' | grep -q 'Show only kernel messages'
man -P cat lsmod 2>/dev/null | grep -q 'Show the status of modules in the Linux Kernel'
if [ "$(id -u)" -eq 0 ]; then dmesg | head -n1 | grep -q 'Linux version'; fi
echo "dmesg: examine or control the kernel ring buffer; journalctl -k: Show only kernel messages"
