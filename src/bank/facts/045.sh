#!/usr/bin/env bash
# packages: coreutils
# With umask 022, touch makes rw-r--r-- (644) files and mkdir rwxr-xr-x (755) directories.
set -euo pipefail
umask 022
touch f
mkdir d
test "$(stat -c %A f)" = -rw-r--r--
test "$(stat -c %A d)" = drwxr-xr-x
echo "file $(stat -c '%A %a' f), directory $(stat -c '%A %a' d)"
