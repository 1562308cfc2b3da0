#!/usr/bin/env bash
# packages: findutils
# 2> /dev/null hides only the error messages; > /dev/null hides the results; 2>&1 keeps both on screen.
set -euo pipefail
touch a.log
out=$(find . ./missing -name '*.log' 2> /dev/null || true)
[ "$out" = ./a.log ]
out=$(find . ./missing -name '*.log' 2>&1 > /dev/null || true)
grep -q 'No such file or directory' <<<"$out"
out=$(find . ./missing -name '*.log' 2>&1 || true)
grep -q 'No such file' <<<"$out"
grep -q '^./a.log$' <<<"$out"
out=$(find . ./missing -name '*.log' &> /dev/null || true)
[ -z "$out" ]
echo "with 2> /dev/null only the result is left: $(find . ./missing -name '*.log' 2> /dev/null || true)"
