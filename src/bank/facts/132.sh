#!/usr/bin/env bash
# packages: vim
# In vim, yy then p puts a copy of the current line below it; dd then p moves it.
set -euo pipefail
run() { printf 'one\ntwo\n' > t.txt; vim -Es -u NONE -i NONE -c 1 -c "normal! $1" -c 'wq' t.txt; tr '\n' ',' < t.txt; }
[ "$(run 'yyp')" = 'one,one,two,' ]
[ "$(run 'ddp')" = 'two,one,' ]
echo "yy p: $(run 'yyp') dd p: $(run 'ddp')"
