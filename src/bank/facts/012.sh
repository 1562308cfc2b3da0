#!/usr/bin/env bash
# packages: vim
# In vim's normal mode, A and $a both append at the end of the line; I inserts at its start, a after the cursor.
source "$FACTS"
key first A I a
key second '$a' I a
run() { printf 'abc def\n' > t.txt; vim -Es -u NONE -i NONE -c "normal! $1" -c 'wq' t.txt; cat t.txt; }
expect_eq "$(run "${first}X")" 'abc defX'
expect_eq "$(run "${second}X")" 'abc defX'
expect_eq "$(run 'IX')" 'Xabc def'
expect_eq "$(run 'aX')" 'aXbc def'
echo "A: $(run 'AX') | \$a: $(run '$aX') | I: $(run 'IX') | a: $(run 'aX')"
