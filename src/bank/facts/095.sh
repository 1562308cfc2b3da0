#!/usr/bin/env bash
# packages: coreutils
# touch creates an empty file or updates the times of an existing one; /bin/touch and
# /usr/bin/touch are the same program.
set -euo pipefail
touch new && [ -f new ] && [ ! -s new ]
echo content > old && touch -d '2001-01-01' old
touch old
[ "$(cat old)" = content ] && [ "$(stat -c %Y old)" -gt "$(date -d 2002-01-01 +%s)" ]
[ "$(readlink -f /bin/touch)" = /usr/bin/touch ]
echo "new: $(stat -c %s new) bytes; old: content kept, modified $(stat -c %y old | cut -d. -f1)"
