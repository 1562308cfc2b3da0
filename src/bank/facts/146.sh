#!/usr/bin/env bash
# packages: python3
# 192.168.1.20 is a private IPv4 address; 172.32.0.5, 192.169.1.20 and 11.0.0.1 are public.
source "$FACTS"
key address 192.168.1.20 172.32.0.5 192.169.1.20 11.0.0.1
# RFC 1918's three blocks, which Python's ipaddress marks as private.
kind=$(python3 -c '
import ipaddress, sys
a = ipaddress.ip_address(sys.argv[1])
private = [ipaddress.ip_network(n) for n in ("10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16")]
inside = any(a in n for n in private)
assert inside == a.is_private and inside != a.is_global
print("private" if inside else "public")' "$address")
expect_eq "$kind" private
echo "$address: $kind"
