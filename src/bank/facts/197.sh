#!/usr/bin/env bash
# packages: systemd coreutils
# /tmp is the world-writable directory for temporary files that systemd-tmpfiles empties at boot.
set -euo pipefail
test "$(stat -c %A /tmp)" = drwxrwxrwt
line=$(grep -E '^D /tmp ' /usr/lib/tmpfiles.d/tmp.conf)
grep -q '^D' <<<"$line"
test "$(readlink -f /./tmp)" = /tmp
test "$(readlink -f /tmp/.)" = /tmp
echo "$(stat -c '%A %n' /tmp); tmp.conf: $line (D: emptied at boot)"
