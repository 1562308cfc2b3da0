#!/usr/bin/env bash
# packages: man-db less bsdutils
# man shows pages through the pager, less on Debian, where q quits; Ctrl+D scrolls half a
# screen, Enter one line, and Esc alone waits for the rest of a two-key command.
source "$FACTS"
key quit q Esc Ctrl+D Enter
case $quit in
    q) keys='q' ;;
    Esc) keys='\033' ;;
    Ctrl+D) keys='\004' ;;
    Enter) keys='\r' ;;
esac
expect_eq "$(readlink -f "$(command -v pager)")" "$(readlink -f "$(command -v less)")"
help=$(less --help 2>/dev/null)
expect_match "$help" '^ *q  :q  Q  :Q  ZZ  *Exit\.'
expect_match "$help" '^ *d  \^D  *\*  Forward  one half-window'
expect_match "$help" '^ *e  \^E  j  \^N  CR  \*  Forward  one line'
# In a pseudo-terminal: once man shows the page, press the key; if man has not ended within
# ten seconds, quit it with q and note that the key did not.
# The terminal's text without its control sequences.
plain() { tr -d '\0\r' < screen 2>/dev/null | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\x1b[()][A-Z0-9]//g; s/\x1b[=>]//g'; }
(
    for _ in $(seq 150); do plain | grep -q 'SYNOPSIS' && break; sleep 0.2; done
    printf "$keys"
    for _ in $(seq 50); do
        if plain | grep -q '^MAN-ENDED'; then echo left > result; break; fi
        sleep 0.2
    done
    [ -e result ] || { echo stayed > result; printf 'q'; }
    sleep 1
) | TERM=xterm timeout 60 script -q -f -e -c 'stty rows 24 cols 80; man ls; echo; echo MAN-ENDED' screen >/dev/null 2>&1 || true
expect_match "$(plain)" 'SYNOPSIS'
expect_eq "$(cat result)" left
echo "man ls in a terminal: $quit ended the display; less --help: $(grep -m 1 'Exit\.' <<<"$help" | tr -s ' ')"
