#!/usr/bin/env bash
# packages: bash debianutils file
# type cd reports a shell builtin; which finds no file for cd; type names a program's path.
set -euo pipefail
[ "$(bash -c 'type cd')" = "cd is a shell builtin" ]
! which cd
grep -q '^date is /usr/bin/date$\|^date is /bin/date$' <<<"$(bash -c 'type date')"
file cd | grep 'cannot open' >/dev/null
echo "which cd: nothing; type date: $(bash -c 'type date')"
bash -c 'type cd'
