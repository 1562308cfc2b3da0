#!/usr/bin/env bash
# packages: bash coreutils
# export PATH="$PATH:$HOME/bin" keeps the old search path and adds ~/bin; PATH="$HOME/bin" loses ls.
set -euo pipefail
out=$(bash -c 'old=$PATH; export PATH="$PATH:$HOME/bin"; [ "$PATH" = "$old:$HOME/bin" ] && ls / >/dev/null && echo "$PATH"')
[ -n "$out" ]
status=0; bash -c 'export PATH="$HOME/bin"; ls' >/dev/null 2>&1 || status=$?
[ "$status" -eq 127 ]
echo "appended: ...${out: -30}; with PATH=\$HOME/bin alone, ls exits $status (command not found)"
