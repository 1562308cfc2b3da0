#!/usr/bin/env bash
# packages: coreutils
# ls -l shows the permissions, the owning user, the size in bytes and the modification time.
set -euo pipefail
head -c 2048 /dev/zero > notes.txt
chmod 644 notes.txt
touch -d '2024-03-03 14:07' notes.txt
line=$(LC_ALL=C ls -l --time-style='+%b %e %H:%M' notes.txt)
read -r mode links user group size mon day time name <<<"$line"
test "$mode" = -rw-r--r--
test "$user" = "$(id -un)"
test "$size" = 2048
test "$mon $day $time" = "Mar 3 14:07"
test "$name" = notes.txt
echo "$line"
