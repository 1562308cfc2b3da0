#!/usr/bin/env bash
# packages: info coreutils man-db
# info coreutils opens the coreutils manual; there is no manual page named coreutils, and
# help covers only bash builtins.
set -euo pipefail
top=$(info coreutils 2>/dev/null)
grep -q '^GNU Coreutils$' <<<"$top"
! man -w coreutils 2>/dev/null
! bash -c 'help coreutils' 2>/dev/null
node=$(info '(coreutils) ls invocation' 2>/dev/null)
grep -q '^10.1 .*ls.*: List directory contents' <<<"$node"
echo "info coreutils opens the node Top of coreutils.info: GNU Coreutils"
