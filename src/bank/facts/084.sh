#!/usr/bin/env bash
# packages: coreutils
# chown USER:GROUP sets both owner and group in one step (run as root).
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "needs root to give a file away"; exit 1; }
touch report.txt
chown daemon:staff report.txt
[ "$(stat -c %U:%G report.txt)" = daemon:staff ]
echo "after chown daemon:staff: $(stat -c %U:%G report.txt)"
