#!/usr/bin/env bash
# packages: vim
# Esc leaves insert mode, after which keys are commands again (x deletes a character).
set -euo pipefail
vim -Nu NONE -i NONE -es -c 'exe "normal! ihello\<Esc>x"' -c 'w! out.txt' -c 'qa!'
[ "$(cat out.txt)" = hell ]
echo "typed i hello Esc x: the file holds $(cat out.txt)"
