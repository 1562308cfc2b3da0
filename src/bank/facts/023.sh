#!/usr/bin/env bash
# packages: grep
# grep -i ignores letter case; -v inverts, -c counts, -r recurses.
set -euo pipefail
printf 'error\nError\nERROR\nok\n' > log
[ "$(grep -c error log)" = 1 ]
[ "$(grep -v -i error log)" = ok ]
out=$(grep -i error log | tr '\n' ' ')
[ "$out" = "error Error ERROR " ]
echo "grep -i error: $out"
