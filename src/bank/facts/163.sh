#!/usr/bin/env bash
# packages: man-db less
# man shows pages through the pager, less on Debian, where q quits; Ctrl+D scrolls half a
# screen and Enter one line.
set -euo pipefail
[ "$(readlink -f "$(command -v pager)")" = "$(readlink -f "$(command -v less)")" ]
keys=$(less --help 2>/dev/null)
grep -q '^ *q  :q  Q  :Q  ZZ  *Exit\.' <<<"$keys"
grep -q '^ *d  ^D  *\*  Forward  one half-window' <<<"$keys"
grep -q '^ *e  ^E  j  ^N  CR  \*  Forward  one line' <<<"$keys"
echo "pager is $(readlink -f "$(command -v pager)")"
grep -m 1 'Exit\.' <<<"$keys"
