#!/usr/bin/env bash
# packages: bash
# In bash Ctrl+R searches the history backward; Ctrl+S searches forward, Ctrl+F moves a
# character forward, Ctrl+H deletes the one before the cursor, Ctrl+G gives up.
source "$FACTS"
key search C-r C-f C-s C-h
keys=$(bash --norc -ic 'bind -p' 2>/dev/null)
expect_match "$keys" "^\"\\\\$search\": reverse-search-history\$"
expect_match "$keys" '^"\\C-s": forward-search-history$'
expect_match "$keys" '^"\\C-f": forward-char$'
expect_match "$keys" '^"\\C-h": backward-delete-char$'
expect_match "$keys" '^"\\C-g": abort$'
grep -x "\"\\\\$search\": reverse-search-history" <<<"$keys"
