#!/usr/bin/env bash
# packages: vim
# :set number turns on line numbers; :linenumbers is not an editor command.
set -euo pipefail
printf 'a\nb\n' > f.txt
vim -Nu NONE -i NONE -es -c 'set number' -c 'call writefile([&number], "number.out")' -c 'qa!' f.txt
[ "$(cat number.out)" = 1 ]
vim -Nu NONE -i NONE -es -c 'redir! > err.out' -c 'linenumbers' -c 'redir END' -c 'qa!' f.txt || true
err=$(cat err.out)
grep -q 'E492: Not an editor command: linenumbers' <<<"$err"
echo "after :set number, &number = $(cat number.out); $(grep E492 <<<"$err")"
