#!/usr/bin/env bash
# packages: coreutils
# chown USER:GROUP sets both owner and group in one step.
set -euo pipefail
# Root gives the file away; anyone else may still name themselves and one of their groups.
if [ "$(id -u)" -eq 0 ]; then owner=daemon group=staff; else owner=$(id -un) group=$(id -Gn | awk '{print $NF}'); fi
touch report.txt
chown "$owner:$group" report.txt
[ "$(stat -c %U:%G report.txt)" = "$owner:$group" ]
echo "after chown $owner:$group: $(stat -c %U:%G report.txt)"
