#!/usr/bin/env bash
# packages: iputils-ping man-db
# ping -c 3 stops after three requests; for Linux's ping, -n means numeric output and a further name is a hop.
source "$FACTS"
key opt -c -n -t -i
out=$(timeout -s INT 5 ping "$opt" 3 127.0.0.1 2>&1 || true)
expect_match "$out" '^3 packets transmitted, 3 received'
text=$(man -P cat ping 2>/dev/null)
expect_contains "$text" '[hop...] {destination}'
expect_contains "$text" '-n Numeric output only. No attempt will be made to lookup symbolic names for host addresses.'
echo "ping $opt 3: $(grep 'packets transmitted' <<<"$out")"
