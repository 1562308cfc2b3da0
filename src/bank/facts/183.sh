#!/usr/bin/env bash
# packages: vim
# In vim's normal mode i inserts before the cursor and o opens a new line below, so an X typed
# next goes into the text; : opens the command line and v selects (an x then deletes the
# selection).
source "$FACTS"
key first i : v
key second o : v
echo base > f.txt
after() { vim -Nu NONE -i NONE -es -c "exe \"normal! $1\"" -c 'w! out.txt' -c 'qa!' f.txt; tr '\n' '|' < out.txt; }
expect_eq "$(after "${first}X")" "Xbase|"
expect_eq "$(after "${second}X")" "base|X|"
expect_eq "$(after aX)" "bXase|"
expect_eq "$(after vx)" "ase|"
echo "$first then X: $(after "${first}X")  $second then X: $(after "${second}X")  v then x: $(after vx)"
