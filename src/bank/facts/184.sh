#!/usr/bin/env bash
# packages: vim
# In vim's normal mode, u undoes the last change.
set -euo pipefail
printf 'hello\n' > t.txt
vim -Es -u NONE -i NONE -c 'set undolevels=100' -c 'normal! x' -c 'normal! u' -c 'wq' t.txt
[ "$(cat t.txt)" = hello ]
vim -Es -u NONE -i NONE -c 'normal! x' -c 'wq' t.txt
[ "$(cat t.txt)" = ello ]
echo "x then u leaves: hello; x alone leaves: $(cat t.txt)"
