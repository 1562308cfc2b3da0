#!/usr/bin/env bash
# packages: dpkg manpages
# Log files go in /var/log; /etc/log, /usr/log and /home/log do not exist.
source "$FACTS"
key logdir /var/log /etc/log /usr/log /home/log
expect_file "$logdir/dpkg.log"
for d in /etc/log /usr/log /home/log; do expect_no_file "$d"; done
expect_match "$(man -P cat 7 hier 2>/dev/null | grep -A1 "^ *${logdir//\//\\/}\$" | tail -n 1)" 'log files'
echo "ls -d $logdir/dpkg.log: $(ls -d "$logdir/dpkg.log")"
