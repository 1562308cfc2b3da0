#!/usr/bin/env bash
# packages: coreutils man-db
# Nice values run from -20 (most favourable) to 19; out-of-range requests are clamped; nice alone adds 10.
set -euo pipefail
man -P cat nice 2>/dev/null | tr -s ' \n' ' ' | grep 'Niceness values range from -20 (most favorable to the process) to 19 (least favorable to the process)' >/dev/null
test "$(nice -n 25 nice)" = 19
test "$(nice nice)" = $(( $(nice) + 10 ))
if [ "$(id -u)" -eq 0 ]; then test "$(nice -n -20 nice)" = -20; fi
echo "nice -n 25 gives $(nice -n 25 nice); niceness ranges from -20 (most favorable) to 19"
