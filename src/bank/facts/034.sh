#!/usr/bin/env bash
# packages: vim
# :wq writes the file and quits vim; :q! and ZQ quit without writing.
source "$FACTS"
key keys ':wq\<CR>' ':q!\<CR>' '\<C-X>' 'ZQ'
printf 'old\n' > saved.txt
vim -Nu NONE -i NONE -es -c 'normal! ccnew' -c "silent! exe \"normal! $keys\"" \
    -c 'call writefile([&modified ? "still open" : "quit"], "state")' -c 'qa!' saved.txt || true
expect_eq "$(cat saved.txt)" new
for quit in 'q!' 'normal! ZQ'; do
    printf 'old\n' > thrown.txt
    vim -Nu NONE -i NONE -es -c 'normal! ccnew' -c "$quit" -c 'qa!' thrown.txt || true
    expect_eq "$(cat thrown.txt)" old
done
echo "$keys wrote '$(cat saved.txt)'; :q! and ZQ left 'old'"
