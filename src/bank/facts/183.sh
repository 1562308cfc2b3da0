#!/usr/bin/env bash
# packages: vim
# In vim's normal mode i inserts before the cursor and o opens a new line below; v selects
# (a following X deletes the selection), so it types no text.
set -euo pipefail
echo base > f.txt
after() { vim -Nu NONE -i NONE -es -c "exe \"normal! $1\"" -c 'w! out.txt' -c 'qa!' f.txt; tr '\n' '|' < out.txt; }
[ "$(after iX)" = "Xbase|" ]
[ "$(after oX)" = "base|X|" ]
[ "$(after vbX)" = "|" ] && [ "$(after vb)" = "base|" ]
echo "i then X: $(after iX)  o then X: $(after oX)  v then b: $(after vb)"
