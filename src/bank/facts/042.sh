#!/usr/bin/env bash
# packages: bash
# At the bash prompt Ctrl+L clears the screen, Ctrl+D deletes a character, Ctrl+K kills to the line end.
source "$FACTS"
key key_name '\C-l' '\C-c' '\C-d' '\C-k'
keys=$(bash --norc -ic 'bind -p' 2>/dev/null)
expect_match "$keys" "^\"${key_name//\\/\\\\}\": clear-screen\$"
expect_match "$keys" '^"\\C-d": delete-char$'
expect_match "$keys" '^"\\C-k": kill-line$'
# clear-screen keeps the line being typed: readline's manual says so.
expect_contains "$(man -P cat bash 2>/dev/null)" 'clear-screen (C-l) Clear the screen, then redraw the current line, leaving the current line at the top of the screen.'
echo "bind -p: \"$key_name\": clear-screen"
