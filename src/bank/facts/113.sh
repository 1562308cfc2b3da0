#!/usr/bin/env bash
# packages: vim
# In vim's normal mode dd deletes the current line; x one character; dw up to the next word.
source "$FACTS"
key cmd dd x dw '\<C-K>'
printf 'one two\nthree\n' > f.txt
run() { cp f.txt g.txt; vim -Es -u NONE -c "1" -c "exe \"normal $1\"" -c wq g.txt; tr '\n' '|' < g.txt; }
expect_eq "$(run "$cmd")" "three|"
expect_eq "$(run x)" "ne two|three|"
expect_eq "$(run dw)" "two|three|"
echo "$cmd: $(run "$cmd")  x: $(run x)  dw: $(run dw)"
