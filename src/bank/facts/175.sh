#!/usr/bin/env bash
# packages: bash man-db bsdutils
# Tab makes bash complete cd /usr/sha to cd /usr/share/; Ctrl+E moves to the end of the line,
# Enter runs cd /usr/sha (No such file or directory), Space types a blank.
source "$FACTS"
key completes Tab Ctrl+E Enter Space
case $completes in
    Tab) keys='\t' ;;
    Ctrl+E) keys='\005' ;;
    Enter) keys='\r' ;;
    Space) keys=' ' ;;
esac
# The terminal's text without its control sequences.
plain() { tr -d '\0\r' < screen 2>/dev/null | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\x1b[()][A-Z0-9]//g; s/\x1b[=>]//g'; }
# In a pseudo-terminal: at bash's prompt type "cd /usr/sha", the key, Enter, then pwd.
(
    for _ in $(seq 150); do plain | grep -q 'READY>' && break; sleep 0.2; done
    printf 'cd /usr/sha'
    sleep 0.5
    printf "$keys"
    sleep 0.5
    printf '\rpwd\r'
    for _ in $(seq 50); do plain | grep -q '^/' && break; sleep 0.2; done
    printf 'exit\r'
    sleep 1
) | TERM=xterm PS1='READY> ' timeout 60 script -q -f -e -c 'stty rows 24 cols 80; bash --norc --noprofile -i' screen >/dev/null 2>&1 || true
expect_match "$(plain)" '^/usr/share$'
flat=$(man -P cat bash 2>/dev/null)
expect_contains "$flat" 'complete (TAB) Attempt to perform completion on the text before point.'
expect_contains "$flat" 'end-of-line (C-e) Move to the end of the line.'
expect_status '!0' bash -c 'cd /usr/sha'
expect_contains "$output" 'No such file or directory'
echo "cd /usr/sha then $completes: pwd printed $(plain | grep -m 1 '^/')"
