#!/usr/bin/env bash
# packages: coreutils
# Device files live in /dev (null is a character device); /sys and /proc are virtual filesystems.
set -euo pipefail
[ "$(stat -c %F /dev/null)" = "character special file" ]
[ "$(stat -f -c %T /proc)" = proc ]
[ "$(stat -f -c %T /sys)" = sysfs ]
echo "/proc is $(stat -f -c %T /proc), /sys is $(stat -f -c %T /sys)"
echo "/dev/null: $(stat -c %F /dev/null)"
