#!/usr/bin/env bash
# packages: passwd
# A line of /etc/passwd has seven fields: name, x, UID, GID, comment, home directory, login shell; no login date.
set -euo pipefail
line=$(grep '^root:' /etc/passwd)
test "$(awk -F: '{print NF}' <<<"$line")" = 7
IFS=: read -r name pw uid gid comment home shell <<<"$line"
test "$uid" = 0
test "$home" = /root
test -x "$shell"
echo "$line"
