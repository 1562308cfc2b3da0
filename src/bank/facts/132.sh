#!/usr/bin/env bash
# packages: vim
# In vim, yy then p puts a copy of the current line below it; dd then p moves it.
source "$FACTS"
key keys yyp ddp '\<C-C>\<C-V>' ywP
run() { printf 'one\ntwo\n' > t.txt; vim -Es -u NONE -i NONE -c 1 -c "exe \"normal! $1\"" -c 'wq' t.txt; tr '\n' ',' < t.txt; }
expect_eq "$(run "$keys")" 'one,one,two,'
expect_eq "$(run ddp)" 'two,one,'
echo "$keys: $(run "$keys") dd p: $(run 'ddp')"
