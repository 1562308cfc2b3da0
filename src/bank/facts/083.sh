#!/usr/bin/env bash
# packages: iproute2 python3
# ss -tln lists listening TCP sockets with port numbers; ss -tn leaves them out.
set -euo pipefail
python3 -c '
import socket, time
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen()
open("port", "w").write(str(s.getsockname()[1])); time.sleep(8)' &
for _ in $(seq 50); do [ -s port ] && break; sleep 0.1; done
port=$(cat port)
ss -tln | grep "127.0.0.1:$port " >/dev/null
! ss -tn | grep "127.0.0.1:$port " >/dev/null
kill $! 2>/dev/null || true
echo "ss -tln shows LISTEN 127.0.0.1:$port; ss -tn does not"
