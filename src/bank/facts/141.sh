#!/usr/bin/env bash
# packages: nano util-linux
# In nano, Ctrl+K cuts the line and Ctrl+U pastes it (^U Paste in the help lines).
source "$FACTS"
key paste '\025' '\026' '\020' '\031'
printf 'first\nsecond\n' > f.txt
# Cut the first line, move down, paste it, save with Ctrl+O Enter, leave with Ctrl+X.
(sleep 1; printf '\013'; sleep 0.3; printf '\033[B'; sleep 0.3; printf '%b' "$paste"; sleep 0.3; printf '\017'; sleep 0.3; printf '\r'; sleep 0.5; printf '\030'; sleep 0.5; printf 'n'; sleep 0.3) |
    TERM=xterm timeout 20 script -qfec 'stty rows 24 cols 80; nano -I f.txt' screen.log >/dev/null || true
expect_eq "$(tr '\n' '|' < f.txt)" "second|first|"
expect_match "$(cat screen.log)" 'Paste'
echo "after Ctrl+K, Down, Ctrl+U: $(tr '\n' '|' < f.txt); help line shows ^U Paste"
