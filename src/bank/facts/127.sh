#!/usr/bin/env bash
# packages: libc-bin manpages man-db
# /etc/hosts maps names to addresses locally and is consulted before DNS; DNS servers are in
# /etc/resolv.conf.
set -euo pipefail
grep -E -q '^hosts:[[:space:]]+files( .*)? dns' /etc/nsswitch.conf
getent hosts localhost | grep -E '^(127\.0\.0\.1|::1) ' >/dev/null
man -P cat 5 hosts | tr -s ' \n' '  ' | grep 'static table lookup for hostnames' >/dev/null
man -P cat 5 resolv.conf | tr -s ' \n' '  ' | grep -i 'nameserver Name server IP address' >/dev/null
grep -E '^hosts:' /etc/nsswitch.conf
