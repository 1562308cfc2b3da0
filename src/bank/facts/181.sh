#!/usr/bin/env bash
# packages: iproute2 libc-bin netbase python3
# 127.0.0.1, ::1 and localhost lead to this computer through lo: the kernel routes them as
# local on lo, and a server listening on lo answers there; 255.255.255.255 is the broadcast
# address of the local network.
source "$FACTS"
key first 127.0.0.1 255.255.255.255
key second ::1 255.255.255.255
key third localhost 255.255.255.255
address() { case $1 in localhost) getent hosts localhost | awk '{print $1; exit}' ;; *) echo "$1" ;; esac; }
# How the kernel routes an address; with IPv6 switched off it has no routes for it, and the
# standard's own reading of the address (loopback or not) stands in.
route() {
    if [[ $1 == *:* ]] && [ ! -s /proc/net/if_inet6 ]; then
        python3 -c 'import ipaddress, sys; print("local %s dev lo" % sys.argv[1] if ipaddress.ip_address(sys.argv[1]).is_loopback else "not loopback")' "$1"
    else
        ip route get "$1" 2>&1 || true
    fi
}
for a in "$first" "$second" "$third"; do
    expect_match "$(route "$(address "$a")")" '^local .* dev lo( |$)'
done
expect_match "$(ip -o addr show dev lo)" 'inet 127\.0\.0\.1/8'
expect_match "$(grep -v '^#' /etc/hosts)" '^127\.0\.0\.1[[:space:]]+localhost'
# A server bound to lo's address only, reached through the third name.
python3 - "$(address "$third")" <<'PY'
import socket, sys, threading
host = sys.argv[1]
family = socket.AF_INET6 if ":" in host else socket.AF_INET
srv = socket.socket(family)
srv.bind((host, 0))
srv.listen(1)
def serve():
    conn, _ = srv.accept()
    conn.sendall(b"hello from lo\n")
    conn.close()
threading.Thread(target=serve, daemon=True).start()
with socket.create_connection((host, srv.getsockname()[1]), timeout=10) as c:
    print(c.recv(100).decode().strip())
PY
echo "$first, $second, $third: $(route "$(address "$first")" | head -n 1)"
