#!/usr/bin/env bash
# packages: libc-bin manpages man-db
# /etc/hosts maps names to addresses locally and is consulted before DNS; DNS servers are in
# /etc/resolv.conf.
source "$FACTS"
key purpose 'static table lookup for hostnames' 'nameserver' 'allowed to log in' 'own host name only'
expect_match "$(cat /etc/nsswitch.conf)" '^hosts:[[:space:]]+files( .*)? dns'
expect_match "$(getent hosts localhost)" '^(127\.0\.0\.1|::1) '
expect_contains "$(man -P cat 5 hosts 2>/dev/null)" "hosts - $purpose"
expect_contains "$(man -P cat 5 resolv.conf 2>/dev/null)" 'nameserver Name server IP address'
echo "man 5 hosts: $purpose; $(grep -E '^hosts:' /etc/nsswitch.conf)"
