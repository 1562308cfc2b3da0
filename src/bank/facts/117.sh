#!/usr/bin/env bash
# packages: vim
# vim -R and view open a file read-only: :w fails with E45, only :w! writes.
source "$FACTS"
key first view 'vim -r' 'vim -o'
key second 'vim -R' 'vim -r' 'vim -o'
echo original > notes.txt
expect_eq "$(readlink -f "$(command -v view)")" "$(readlink -f "$(command -v vim)")"
for cmd in "$first" "$second"; do
    $cmd -Es -u NONE -c 'normal ccchanged' -c 'w' -c 'q!' notes.txt >/dev/null 2>&1 || true
    expect_eq "$(cat notes.txt)" original
    rm -f msg.txt
    $cmd -Es -u NONE -c 'redir! > msg.txt' -c 'silent! w' -c 'echo v:errmsg' -c 'redir END' -c 'q!' notes.txt || true
    expect_match "$(cat msg.txt 2>&1)" E45
    # The file was open for editing all along: :w! writes it.
    $cmd -Es -u NONE -c 'normal ccchanged' -c 'w!' -c 'q!' notes.txt || true
    expect_eq "$(cat notes.txt)" changed
    echo original > notes.txt
done
echo "$first and $second: $(grep E45 msg.txt); only :w! wrote"
