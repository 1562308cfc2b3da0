#!/usr/bin/env bash
# packages: iproute2 python3
# ss -tln lists listening TCP sockets with port numbers; ss -tn leaves them out.
source "$FACTS"
key cmd 'ss -tln' 'ss -tn' 'ip route show' 'ip link show'
# A port that /etc/services names, so that without -n ss would print the name.
python3 -c '
import socket, time
for port in (8080, 5432, 3306, 5900, 6379, 8000, 8081, 9000):
    s = socket.socket()
    try:
        s.bind(("127.0.0.1", port)); break
    except OSError:
        s.close()
s.listen()
open("port", "w").write(str(s.getsockname()[1])); time.sleep(8)' &
for _ in $(seq 50); do [ -s port ] && break; sleep 0.1; done
port=$(cat port)
expect_match "$($cmd)" "^LISTEN .* 127\.0\.0\.1:$port "
name=$(getent services "$port/tcp" | awk '{print $1}')
expect_match "$(ss -tl)" "127\.0\.0\.1:$name "
expect_no_match "$(ss -tn)" "127\.0\.0\.1:$port "
kill $! 2>/dev/null || true
echo "$cmd shows LISTEN 127.0.0.1:$port by number (ss -tl: 127.0.0.1:$name)"
