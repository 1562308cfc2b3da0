#!/usr/bin/env bash
# packages: dpkg findutils
# dpkg -S /usr/bin/find names the package that owns the file: findutils.
set -euo pipefail
out=$(dpkg -S /usr/bin/find)
test "$out" = "findutils: /usr/bin/find"
dpkg -L findutils | grep -x /usr/bin/find >/dev/null
if dpkg -L /usr/bin/find >/dev/null 2>&1; then exit 1; fi
echo "$out"
