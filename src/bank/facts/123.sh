#!/usr/bin/env bash
# packages: vim
# In vim's normal mode G goes to the last line, 42G to line 42, gg to the first; $ and 0 stay
# on the current line.
source "$FACTS"
key last G gg '$' 0
seq 1 100 > f.txt
at() { vim -Nu NONE -i NONE -es -c '50' -c "exe \"normal! $1\"" -c 'call writefile([line(".")], "l")' -c 'qa!' f.txt; cat l; }
expect_eq "$(at "$last")" 100
expect_eq "$(at 42G)" 42
expect_eq "$(at gg)" 1
expect_eq "$(at '$')" 50
expect_eq "$(at 0)" 50
echo "from line 50: $last -> 100, 42G -> 42, gg -> 1, \$ and 0 stay on 50"
