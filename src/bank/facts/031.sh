#!/usr/bin/env bash
# packages: vim
# In vim's normal mode /error searches forward, ?error backward; Ctrl+F pages down and
# :find error opens a file.
source "$FACTS"
key search '/error\<CR>' '?error\<CR>' '\<C-F>error' ':find error\<CR>'
printf 'start\nerror one\nmiddle\nerror two\nend\n' > f.txt
vim -Nu NONE -i NONE -es -c '3' -c "silent! exe \"normal! $search\"" \
    -c 'call writefile([line(".") . " " . expand("%:t")], "fwd")' -c 'qa!' f.txt
expect_eq "$(cat fwd)" "4 f.txt"
vim -Nu NONE -i NONE -es -c '3' -c 'exe "normal! ?error\<CR>"' \
    -c 'call writefile([line(".")], "back")' -c 'qa!' f.txt
expect_eq "$(cat back)" 2
vim -Nu NONE -i NONE -es -c 'try | find error | catch | call writefile([v:exception], "err") | endtry' \
    -c 'qa!' f.txt
expect_match "$(cat err)" 'E345'
echo "from line 3: /error went to line $(cat fwd), ?error to line $(cat back); :find error: $(cat err)"
