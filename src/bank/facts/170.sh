#!/usr/bin/env bash
# packages: coreutils
# tail -f prints the last lines and then each line appended; head has no -f.
set -euo pipefail
seq 1 15 > app.log
tail -f app.log > seen.txt &
pid=$!
sleep 1
echo new line >> app.log
sleep 2
kill "$pid"
wait "$pid" 2>/dev/null || true
[ "$(head -n 1 seen.txt)" = 6 ]
[ "$(tail -n 1 seen.txt)" = "new line" ]
[ "$(tail -n 20 app.log | wc -l)" -eq 16 ]
err=$(head -f app.log 2>&1 || true)
grep -q "invalid option -- 'f'" <<<"$err"
echo "tail -f showed lines 6 to 15 and then: $(tail -n 1 seen.txt); head -f: $(head -n 1 <<<"$err")"
