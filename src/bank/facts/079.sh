#!/usr/bin/env bash
# packages: vim
# Esc leaves insert mode, after which keys are commands again (x deletes a character).
source "$FACTS"
key leave '\<Esc>' '\<CR>' '\<Tab>' ':'
vim -Nu NONE -i NONE -es -c "exe \"normal! ihello${leave}x\"" -c 'w! out.txt' -c 'qa!'
expect_eq "$(cat out.txt)" hell
echo "typed i hello, then the key, then x: the file holds $(cat out.txt)"
