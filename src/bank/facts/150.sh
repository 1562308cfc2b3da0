#!/usr/bin/env bash
# packages: systemd
# service, socket and timer are systemd unit types; there is no daemon type.
source "$FACTS"
key first service daemon
key second timer daemon
key third socket daemon
types=$(systemctl -t help)
for t in "$first" "$second" "$third" target mount path device; do expect_match "$types" "^$t\$"; done
echo "$(tail -n +2 <<<"$types" | tr '\n' ' ')"
