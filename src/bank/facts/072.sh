#!/usr/bin/env bash
# packages: coreutils
# A set-group-ID directory (drwxrwsr-x) gives new files and subdirectories its group, and subdirectories the bit.
set -euo pipefail
# Root may use any group; anyone else needs a group of their own besides the primary one.
if [ "$(id -u)" -eq 0 ]; then
    group=$(getent group staff >/dev/null && echo staff || echo nogroup)
else
    group=$(id -Gn | tr ' ' '\n' | grep -vx "$(id -gn)" | sed -n 1p || true)
    [ -n "$group" ] || { echo "needs root or a second group"; exit 1; }
fi
mkdir shared && chgrp "$group" shared && chmod 2775 shared
[ "$(stat -c %A shared)" = drwxrwsr-x ]
touch shared/new.txt && mkdir shared/sub
[ "$(stat -c %G shared/new.txt)" = "$group" ]; [ "$(id -gn)" != "$group" ]
[ "$(stat -c %G shared/sub)" = "$group" ]
stat -c %A shared/sub | grep '^d.....s' >/dev/null
echo "shared $(stat -c %A shared); new.txt group $(stat -c %G shared/new.txt) (creator's group $(id -gn)); sub $(stat -c %A shared/sub)"
