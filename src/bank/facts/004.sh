#!/usr/bin/env bash
# packages: bash man-db
# cd is a bash builtin with no program file; help cd prints its usage and options.
set -euo pipefail
[ "$(bash -c 'type -t cd')" = builtin ]
if command -v which >/dev/null && which cd; then echo "which found a cd program"; exit 1; fi
usage=$(bash -c 'help cd' | sed -n 1p)
grep -qF 'cd [-L|[-P [-e]] [-@]] [dir]' <<<"$usage"
bash -c 'help cd' | grep -- '-P' >/dev/null
msg=$(whatis cd 2>&1) && exit 1 || true
grep -q 'nothing appropriate' <<<"$msg"
echo "$usage"
