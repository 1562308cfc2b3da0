#!/usr/bin/env bash
# packages: bash
# umask -S prints the mask in symbolic form; umask -p prints it as a command; chmod has no -S.
set -euo pipefail
[ "$(bash -c 'umask 022; umask')" = 0022 ]
[ "$(bash -c 'umask 022; umask -p')" = "umask 0022" ]
! chmod -S 2>/dev/null
out=$(bash -c 'umask 022; umask -S')
[ "$out" = u=rwx,g=rx,o=rx ]
echo "umask 022; umask -S: $out"
