#!/usr/bin/env bash
# packages: python3
# 192.168.1.20 is a private IPv4 address; 172.32.0.5, 192.169.1.20 and 11.0.0.1 are public.
set -euo pipefail
python3 - <<'PY'
import ipaddress, sys
private = [ipaddress.ip_network(n) for n in ("10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16")]
def kind(a):
    a = ipaddress.ip_address(a)
    inside = any(a in n for n in private)
    assert inside == a.is_private and inside != a.is_global, a
    return "private" if inside else "public"
got = {a: kind(a) for a in ("172.32.0.5", "192.168.1.20", "192.169.1.20", "11.0.0.1")}
assert ipaddress.ip_network("172.16.0.0/12")[-1] == ipaddress.ip_address("172.31.255.255")
print(", ".join(f"{a} {k}" for a, k in got.items()))
sys.exit(0 if list(got.values()) == ["public", "private", "public", "public"] else 1)
PY
