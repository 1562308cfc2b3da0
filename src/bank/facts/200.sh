#!/usr/bin/env bash
# packages: man-db less
# man displays pages with MANPAGER, else PAGER, else pager; LESS only holds options for less.
set -euo pipefail
text=$(MANWIDTH=250 man -P cat man 2>/dev/null | tr -s ' \n' ' ')
grep -qF 'If $MANPAGER or $PAGER is set ($MANPAGER is used in preference), its value is used as the name of the program used to display the manual page' <<<"$text"
MANWIDTH=250 man -P cat less 2>/dev/null | tr -s ' \n' ' ' | grep -F 'Options are also taken from the environment variable "LESS"' >/dev/null
echo "man man: If \$MANPAGER or \$PAGER is set (\$MANPAGER is used in preference), its value is used ..."
