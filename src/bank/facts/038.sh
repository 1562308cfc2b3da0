#!/usr/bin/env bash
# packages: vim
# :set number turns on line numbers; :linenumbers is not an editor command.
source "$FACTS"
key cmd 'set number' 'set list' 'number' 'linenumbers'
printf 'a\nb\n' > f.txt
vim -Nu NONE -i NONE -es -c "silent! $cmd" -c 'call writefile([&number], "number.out")' -c 'qa!' f.txt
expect_eq "$(cat number.out)" 1
vim -Nu NONE -i NONE -es -c 'redir! > err.out' -c 'linenumbers' -c 'redir END' -c 'qa!' f.txt || true
expect_contains "$(cat err.out)" 'E492: Not an editor command: linenumbers'
echo "after :$cmd, &number = $(cat number.out); :linenumbers: E492"
