#!/usr/bin/env bash
# packages: nano man-db bsdutils
# In nano's shortcut list ^ stands for Ctrl: the ^X Exit shown at the bottom of the screen is
# Ctrl+X (byte 0x18); Shift+X types an X, Alt+X (M-X) toggles the help lines, Tab types a tab.
source "$FACTS"
key modifier Ctrl Shift Alt Tab
case $modifier in
    Ctrl) keys='\030' ;;
    Shift) keys='X' ;;
    Alt) keys='\033x' ;;
    Tab) keys='\tx' ;;
esac
expect_contains "$(man -P cat nano 2>/dev/null)" 'Commands are entered by using the Control (^) and the Alt or Meta (M-) keys'
# In a pseudo-terminal: once nano shows its shortcut list, press the key; if nano has not
# ended within ten seconds, leave it with Ctrl+X (not saving) and note that the key did not.
echo text > notes.txt
# The terminal's text without its control sequences.
plain() { tr -d '\0\r' < screen 2>/dev/null | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\x1b[()][A-Z0-9]//g; s/\x1b[=>]//g'; }
(
    for _ in $(seq 150); do plain | grep -q '\^X Exit' && break; sleep 0.2; done
    printf "$keys"
    for _ in $(seq 50); do
        if plain | grep -q '^NANO-ENDED'; then echo left > result; break; fi
        sleep 0.2
    done
    [ -e result ] || { echo stayed > result; printf '\030'; sleep 1; printf 'n'; }
    sleep 1
) | TERM=xterm timeout 60 script -q -f -e -c 'stty rows 24 cols 80; nano notes.txt; echo; echo NANO-ENDED' screen >/dev/null 2>&1 || true
expect_match "$(plain)" '\^X Exit'
expect_eq "$(cat result)" left
expect_eq "$(cat notes.txt)" text
echo "nano showed ^X Exit; $modifier+X ended it"
