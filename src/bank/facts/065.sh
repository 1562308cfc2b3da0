#!/usr/bin/env bash
# packages: grep
# grep -n prints the matching lines with their line numbers; -c counts, -h drops names, -o prints only the match.
set -euo pipefail
printf 'ok\nerror: disk full\nfine\nerror: no space\n' > app.log
test "$(grep -n error app.log)" = $'2:error: disk full\n4:error: no space'
test "$(grep -c error app.log)" = 2
test "$(grep -o error app.log | sed -n 1p)" = error
grep -n error app.log | sed -n 1p
