#!/usr/bin/env bash
# packages: vim bsdutils man-db
# vimtutor opens vim on a fresh copy of the tutor, a lesson of about 30 minutes in which the
# learner edits the practice text; vim --help and man vim only print text. vimtutor comes with
# the vim package (vim-runtime), not with vim-tiny.
source "$FACTS"
key cmd vimtutor 'vim --help' 'man vim'
# In a pseudo-terminal: start the command, look at the screen, leave vim (or the pager).
(sleep 3; printf ':qa!\r'; sleep 1; printf 'q'; sleep 0.5) |
    TERM=xterm timeout 20 script -q -e -c "$cmd" typescript >/dev/null 2>&1 || true
screen=$(tr -d '\0' < typescript)
expect_contains "$screen" 'approximate time required to complete the tutor is 30 minutes'
expect_contains "$screen" 'if you started "vimtutor" this is already a copy'
expect_contains "$(cat /usr/bin/vimtutor)" '$VIM -f -u NONE -c "set nocp showcmd" "$TUTORCOPY"'
expect_eq "$(dpkg -S /usr/bin/vimtutor | cut -d: -f1)" vim-runtime
echo "$cmd: vim showed a copy of the tutor: approximate time required to complete the tutor is 30 minutes"
