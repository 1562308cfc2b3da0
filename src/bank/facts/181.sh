#!/usr/bin/env bash
# packages: iproute2 libc-bin python3
# 127.0.0.1, ::1 and localhost lead to the loopback interface lo; 255.255.255.255 is the broadcast address.
set -euo pipefail
lo=$(ip -o addr show dev lo)
grep -q 'inet 127.0.0.1/8' <<<"$lo"
if [ -s /proc/net/if_inet6 ]; then grep -q 'inet6 ::1/128' <<<"$lo"; fi
addr=$(getent hosts localhost | awk '{print $1; exit}')
python3 - "$addr" <<'PY'
import ipaddress, sys
for a in ("127.0.0.1", "::1", sys.argv[1]):
    assert ipaddress.ip_address(a).is_loopback, a
b = ipaddress.ip_address("255.255.255.255")
assert not b.is_loopback and b == ipaddress.ip_network("0.0.0.0/0").broadcast_address
PY
echo "lo has 127.0.0.1/8 and ::1/128; localhost is $addr"
