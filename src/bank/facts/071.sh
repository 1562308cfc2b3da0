#!/usr/bin/env bash
# packages: base-passwd
# root has UID 0 and the home directory /root.
set -euo pipefail
line=$(getent passwd root)
[ "$(cut -d: -f3 <<<"$line")" = 0 ] && [ "$(cut -d: -f6 <<<"$line")" = /root ]
echo "$line"
