#!/usr/bin/env bash
# packages: vim
# In vim's normal mode, A and $a both append at the end of the line; I inserts at its start, a after the cursor.
set -euo pipefail
run() { printf 'abc def\n' > t.txt; vim -Es -u NONE -i NONE -c "normal! $1" -c 'wq' t.txt; cat t.txt; }
[ "$(run 'AX')" = 'abc defX' ]
[ "$(run '$aX')" = 'abc defX' ]
[ "$(run 'IX')" = 'Xabc def' ]
[ "$(run 'aX')" = 'aXbc def' ]
echo "A: $(run 'AX') | \$a: $(run '$aX') | I: $(run 'IX') | a: $(run 'aX')"
