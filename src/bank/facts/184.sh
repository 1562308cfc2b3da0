#!/usr/bin/env bash
# packages: vim util-linux
# In vim's normal mode u undoes the last change; Ctrl+R redoes it, x deletes a character, and
# Ctrl+Z suspends vim in a terminal.
source "$FACTS"
key undo u Ctrl+Z x Ctrl+R
case $undo in Ctrl+Z) keys='\<C-z>' ;; Ctrl+R) keys='\<C-r>' ;; *) keys=$undo ;; esac
# vim runs in a session of its own, so that a suspend it asks for stops nothing of this check.
after() {
    printf 'hello\n' > t.txt
    timeout 60 setsid -w vim -Nu NONE -i NONE -Es -c "exe \"normal! $1\"" -c wq t.txt </dev/null >/dev/null 2>&1 || true
    cat t.txt
}
expect_eq "$(after x)" ello
expect_eq "$(after "x$keys")" hello
expect_eq "$(after 'xu\<C-r>')" ello
echo "x then $undo leaves: $(after "x$keys")"
