#!/usr/bin/env bash
# packages: vim
# :wq writes the file and quits vim; :q! and ZQ quit without writing.
set -euo pipefail
vim -Nu NONE -i NONE -es -c 'normal! ihello' -c 'wq' saved.txt
[ "$(cat saved.txt)" = hello ]
printf 'old\n' > thrown.txt
vim -Nu NONE -i NONE -es -c 'normal! ccnew' -c 'q!' thrown.txt || true
[ "$(cat thrown.txt)" = old ]
printf 'old\n' > zq.txt
vim -Nu NONE -i NONE -es -c 'normal! ccnew' -c 'normal! ZQ' -c 'qa!' zq.txt || true
[ "$(cat zq.txt)" = old ]
echo ":wq wrote '$(cat saved.txt)'; :q! and ZQ left '$(cat thrown.txt)'"
