#!/usr/bin/env bash
# packages: coreutils
# tail -f prints the last lines and then each line appended; head has no -f.
set -euo pipefail
seq 1 15 > app.log
tail -f app.log > seen.txt &
pid=$!
for _ in $(seq 100); do [ "$(wc -l < seen.txt)" -ge 10 ] && break; sleep 0.2; done
echo new line >> app.log
for _ in $(seq 100); do grep -qx 'new line' seen.txt && break; sleep 0.2; done
kill "$pid"
wait "$pid" 2>/dev/null || true
[ "$(sed -n 1p seen.txt)" = 6 ]
[ "$(sed -n 11p seen.txt)" = "new line" ]
[ "$(tail -n 20 app.log | wc -l)" -eq 16 ]
err=$(head -f app.log 2>&1 || true)
grep -q "invalid option -- 'f'" <<<"$err"
echo "tail -f showed lines 6 to 15 and then: $(sed -n 11p seen.txt); head -f: $(sed -n 1p <<<"$err")"
