#!/usr/bin/env bash
# packages: coreutils
# /proc is the proc pseudo-filesystem: a directory per process, files generated on reading.
set -euo pipefail
[ "$(stat -f -c %T /proc)" = proc ]
test -d /proc/1
test -d "/proc/$$"
[ "$(stat -c %s /proc/cpuinfo)" -eq 0 ]
[ -n "$(head -c 100 /proc/cpuinfo)" ]
echo "/proc is of type $(stat -f -c %T /proc); /proc/cpuinfo lists size 0 but reads non-empty"
