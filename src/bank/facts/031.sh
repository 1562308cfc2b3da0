#!/usr/bin/env bash
# packages: vim
# In vim's normal mode /error searches forward, ?error backward; :find error opens a file.
set -euo pipefail
printf 'start\nerror one\nmiddle\nerror two\nend\n' > f.txt
vim -Nu NONE -i NONE -es -c '3' -c 'exe "normal! /error\<CR>"' \
    -c 'call writefile([line(".")], "fwd")' -c '3' -c 'exe "normal! ?error\<CR>"' \
    -c 'call writefile([line(".")], "back")' -c 'qa!' f.txt
vim -Nu NONE -i NONE -es -c 'try | find error | catch | call writefile([v:exception], "err") | endtry' \
    -c 'qa!' f.txt
find_msg=$(cat err)
echo "$find_msg"
grep -q 'E345' <<<"$find_msg"
[ "$(cat fwd)" = 4 ] && [ "$(cat back)" = 2 ]
echo "from line 3: /error went to line $(cat fwd), ?error to line $(cat back)"
