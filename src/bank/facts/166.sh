#!/usr/bin/env bash
# packages: coreutils libc-bin
# id USER and groups USER list the user's groups; getent passwd gives only the primary group's number.
set -euo pipefail
id root | grep -q 'groups=0(root)'
[ "$(groups root)" = "root : root" ]
[ "$(getent passwd root | cut -d: -f4)" = 0 ]
echo "id root: $(id root); groups root: $(groups root)"
