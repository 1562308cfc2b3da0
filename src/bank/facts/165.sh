#!/usr/bin/env bash
# packages: vim
# :w copy.txt writes a copy and keeps editing notes.txt; :saveas writes and switches; :e and :r write nothing.
set -euo pipefail
echo text > notes.txt
vim -Es -u NONE -c 'w copy.txt' -c 'redir! > name1.txt' -c 'echo expand("%")' -c 'redir END' -c q notes.txt
vim -Es -u NONE -c 'saveas copy2.txt' -c 'redir! > name2.txt' -c 'echo expand("%")' -c 'redir END' -c q notes.txt
vim -Es -u NONE -c 'e copy3.txt' -c 'r copy4.txt' -c 'q!' notes.txt || true
test "$(cat copy.txt)" = text
test "$(cat copy2.txt)" = text
grep -qx notes.txt name1.txt
grep -qx copy2.txt name2.txt
test ! -e copy3.txt
test ! -e copy4.txt
echo ":w copy.txt kept editing $(grep -v '^$' name1.txt); :saveas copy2.txt switched to $(grep -v '^$' name2.txt)"
