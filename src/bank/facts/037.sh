#!/usr/bin/env bash
# packages: less man-db
# less shows a file a screen at a time, scrolls forward and backward, and searches.
set -euo pipefail
m=$(man -P cat less 2>/dev/null)
grep -q '^ *SPACE or \^V or f or \^F' <<<"$m"
grep -q '^ *b or \^B or ESC-v' <<<"$m"
grep -A1 '^ *\/pattern' <<<"$m" | tail -n1 | tr -s ' '
