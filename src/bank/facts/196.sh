#!/usr/bin/env bash
# packages: passwd man-db
# SEE ALSO names related pages, such as chpasswd(8) and shadow(5) in man passwd.
set -euo pipefail
see=$(MANWIDTH=250 man -P cat 1 passwd 2>/dev/null | sed -n '/^SEE ALSO/{n;p;}')
grep -q 'chpasswd(8)' <<<"$see"; grep -q 'shadow(5)' <<<"$see"
echo "SEE ALSO:$see"
