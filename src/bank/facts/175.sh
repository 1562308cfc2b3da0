#!/usr/bin/env bash
# packages: bash man-db
# Tab runs readline's complete; /usr/sha completes to /usr/share; Ctrl+E is end-of-line.
set -euo pipefail
[ "$(bash -c 'compgen -d /usr/sha')" = /usr/share ]
flat=$(man -P cat bash | tr -s ' \n' '  ')
grep -q 'complete (TAB) Attempt to perform completion on the text before point.' <<<"$flat"
grep -q 'end-of-line (C-e) Move to the end of the line.' <<<"$flat"
msg=$(bash -c 'cd /usr/sha' 2>&1) && exit 1
grep -q 'No such file or directory' <<<"$msg"
echo "compgen -d /usr/sha: $(bash -c 'compgen -d /usr/sha')"
