#!/usr/bin/env bash
# packages: vim
# In vim's normal mode h, j and l move by one character or line; w moves to the next word.
source "$FACTS"
key left h w
key down j w
key right l w
printf 'first line here\nsecond line here\nthird line here\n' > f.txt
pos() { vim -Nu NONE -i NONE -es -c '2' -c 'normal! 0ll' -c "exe \"normal! $1\"" \
        -c 'call writefile([line(".") . ":" . col(".")], "p")' -c 'qa!' f.txt; cat p; }
expect_eq "$(pos '')" 2:3
expect_eq "$(pos "$left")" 2:2
expect_eq "$(pos "$right")" 2:4
expect_eq "$(pos "$down")" 3:3
expect_eq "$(pos k)" 1:3
expect_eq "$(pos w)" 2:8
echo "from line 2 column 3: h 2:2, l 2:4, j 3:3, k 1:3, w $(pos w) (start of the next word)"
