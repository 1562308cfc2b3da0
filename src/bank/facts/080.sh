#!/usr/bin/env bash
# packages: man-db
# man man: arguments within [ ] are optional, and ... means repeatable.
set -euo pipefail
text=$(MANWIDTH=250 man -P cat man 2>/dev/null | tr -s ' \n' ' ')
grep -qF 'any or all arguments within [ ] are optional' <<<"$text"
grep -qF 'argument ... argument is repeatable' <<<"$text"
MANWIDTH=250 man -P cat ls 2>/dev/null | grep 'ls \[OPTION\]... \[FILE\]...' >/dev/null
echo "man man: [-abc] any or all arguments within [ ] are optional"
