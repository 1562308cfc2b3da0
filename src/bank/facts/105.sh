#!/usr/bin/env bash
# packages: util-linux systemd kmod man-db
# dmesg prints the kernel's messages, journalctl -k the kernel messages of this boot; lsmod lists modules.
set -euo pipefail
man -P cat dmesg 2>/dev/null | grep 'examine or control the kernel ring buffer' >/dev/null
man -P cat journalctl 2>/dev/null | grep -A2 -- '-k, --dmesg' | grep 'Show only kernel messages' >/dev/null
man -P cat lsmod 2>/dev/null | grep 'Show the status of modules in the Linux Kernel' >/dev/null
if [ "$(id -u)" -eq 0 ]; then dmesg | sed -n 1p | grep 'Linux version' >/dev/null; fi
echo "dmesg: examine or control the kernel ring buffer; journalctl -k: Show only kernel messages"
