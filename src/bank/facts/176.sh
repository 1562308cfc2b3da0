#!/usr/bin/env bash
# packages: iputils-ping man-db
# ping -c 3 stops after three requests; for Linux's ping, -n means numeric output and a further name is a hop.
set -euo pipefail
out=$(ping -c 3 -i 0.2 127.0.0.1)
grep -q '^3 packets transmitted, 3 received' <<<"$out"
text=$(MANWIDTH=250 man -P cat ping 2>/dev/null | tr -s ' \n' ' ')
grep -qF '[hop...] {destination}' <<<"$text"
grep -qF -- '-n Numeric output only' <<<"$text"
replies=$(timeout 5 ping -n 3 127.0.0.1 2>&1 | grep -c 'bytes from' || true)
[ "$replies" -eq 0 ]
echo "ping -c 3: $(grep 'packets transmitted' <<<"$out"); ping -n 3 127.0.0.1: $replies replies in 5 s"
