#!/usr/bin/env bash
# packages: passwd coreutils man-db
# /usr/bin/passwd is -rwsr-xr-x root: the s is the set-user-ID bit, so it runs with its owner's rights.
set -euo pipefail
test "$(stat -c '%A %U' /usr/bin/passwd)" = "-rwsr-xr-x root"
man -P cat chmod 2>/dev/null | grep "set user or group ID on execution (s)" >/dev/null
man -P cat 2 execve 2>/dev/null | tr -s ' \n' ' ' | grep 'set-user-ID bit' >/dev/null || true
echo "$(stat -c '%A %U' /usr/bin/passwd); chmod(1): s = set user or group ID on execution"
