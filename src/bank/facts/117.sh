#!/usr/bin/env bash
# packages: vim
# vim -R and view open a file read-only: :w fails with E45, only :w! writes.
set -euo pipefail
echo original > notes.txt
test "$(readlink -f "$(command -v view)")" = "$(readlink -f "$(command -v vim)")"
for cmd in "vim -R" view; do
    out=$($cmd -Es -u NONE -c 'normal ccchanged' -c 'w' -c 'q!' notes.txt 2>&1 || true)
    test "$(cat notes.txt)" = original
done
vim -R -Es -u NONE -c 'redir! > msg.txt' -c 'silent! w' -c 'echo v:errmsg' -c 'redir END' -c 'q!' notes.txt || true
grep -q E45 msg.txt
vim -R -Es -u NONE -c 'normal ccchanged' -c 'w!' -c 'q!' notes.txt
test "$(cat notes.txt)" = changed
echo "$(grep E45 msg.txt); :w! wrote: $(cat notes.txt)"
