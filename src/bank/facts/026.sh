#!/usr/bin/env bash
# packages: passwd base-files
# Password hashes are in /etc/shadow (root and group shadow may read it); /etc/passwd holds x in their place.
set -euo pipefail
[ "$(stat -c '%U %G %a' /etc/shadow)" = "root shadow 640" ]
[ "$(stat -c '%a' /etc/passwd)" = "644" ]
[ "$(getent passwd root | cut -d: -f2)" = x ]
if [ -r /etc/shadow ]; then  # as root: nine fields a line, the second one the hash (or ! or *)
    [ "$(awk -F: '$1 == "root" { print NF }' /etc/shadow)" = 9 ]
fi
echo "/etc/shadow: $(stat -c '%A %U %G' /etc/shadow); root's password field in /etc/passwd: x"
