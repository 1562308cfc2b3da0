#!/usr/bin/env bash
# packages: vim bsdutils man-db
# vimtutor opens vim on a fresh copy of the tutor, a lesson of about 30 minutes in which the
# learner edits the practice text; vim --help and man vim only print text. vimtutor comes with
# the vim package (vim-runtime), not with vim-tiny.
source "$FACTS"
key cmd vimtutor 'vim --help' 'man vim'
# In a pseudo-terminal: start the command, look at the screen, leave vim (or the pager).
# Keys go in once the screen shows the tutor, a usage text or a manual page, or the command
# has ended.
(
    for _ in $(seq 300); do
        [ -e ended ] && break
        tr -d '\0' 2>/dev/null < typescript | grep -q -e 'V I M' -e '[Uu]sage:' -e 'NAME' && break
        sleep 0.2
    done
    sleep 1; printf ':qa!\r'; sleep 1; printf 'q'; sleep 0.5
) | {
    TERM=xterm timeout 120 script -q -f -e -c "$cmd" typescript >/dev/null 2>&1 || true
    touch ended
} || true
screen=$(tr -d '\0' < typescript)
expect_contains "$screen" 'approximate time required to complete the tutor is 30 minutes'
expect_contains "$screen" 'if you started "vimtutor" this is already a copy'
expect_contains "$(cat /usr/bin/vimtutor)" '$VIM -f -u NONE -c "set nocp showcmd" "$TUTORCOPY"'
expect_eq "$(dpkg -S /usr/bin/vimtutor | cut -d: -f1)" vim-runtime
echo "$cmd: vim showed a copy of the tutor: approximate time required to complete the tutor is 30 minutes"
