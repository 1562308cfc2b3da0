#!/usr/bin/env bash
# packages: libc-bin manpages man-db
# /etc/hosts maps names to addresses locally and is consulted before DNS; DNS servers are in
# /etc/resolv.conf.
set -euo pipefail
grep -E -q '^hosts:[[:space:]]+files( .*)? dns' /etc/nsswitch.conf
getent hosts localhost | grep -q -E '^(127\.0\.0\.1|::1) '
man -P cat 5 hosts | tr -s ' \n' '  ' | grep -q 'static table lookup for hostnames'
man -P cat 5 resolv.conf | tr -s ' \n' '  ' | grep -q -i 'nameserver Name server IP address'
grep -E '^hosts:' /etc/nsswitch.conf
