#!/usr/bin/env bash
# packages: vim
# In vim's normal mode . repeats the last change where the cursor now is; u undoes it, Ctrl+R
# redoes what u undid, n repeats a search.
source "$FACTS"
key repeat . u n Ctrl+R
case $repeat in Ctrl+R) keys='\<C-r>' ;; *) keys=$repeat ;; esac
after() {
    printf 'one two three four\n' > f.txt
    vim -Nu NONE -i NONE -Es -c "exe \"normal! $1\"" -c wq f.txt || true
    cat f.txt
}
# dw deletes "one ", w moves to "three", and the key is pressed there.
expect_eq "$(after "0dww$keys")" "two four"
expect_eq "$(after '0dwwu')" "one two three four"
expect_eq "$(after '0dwu\<C-r>')" "two three four"
echo "dw, w, then $repeat on 'one two three four' left: $(after "0dww$keys")"
