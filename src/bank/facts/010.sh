#!/usr/bin/env bash
# packages: dpkg manpages
# Log files go in /var/log; /etc/log, /usr/log and /home/log do not exist.
set -euo pipefail
test -d /var/log
test -f /var/log/dpkg.log
for d in /etc/log /usr/log /home/log; do [ ! -e "$d" ]; done
man -P cat 7 hier | grep -A1 '^ *\/var\/log$' | tail -n 1 | tee /dev/stderr | grep -q 'log files'
ls -d /var/log/dpkg.log
