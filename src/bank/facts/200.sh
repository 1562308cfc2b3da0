#!/usr/bin/env bash
# packages: man-db less bsdutils
# man displays its pages with $MANPAGER, else $PAGER, else the command pager (less on
# Debian); LESS holds options for less and MANPATH where pages are looked up.
source "$FACTS"
key first MANPAGER LESS MANPATH
key second PAGER LESS MANPATH
# man uses a pager only on a terminal: a pseudo-terminal, with stand-ins for the chosen pager
# and for the default one that note their names and swallow the page.
mkdir bin
printf '#!/bin/sh\necho "${0##*/}" >> "%s/used"\ncat >/dev/null\n' "$PWD" > bin/pager
chmod +x bin/pager
cp bin/pager bin/chosen
used_with() {
    rm -f used
    env PATH="$PWD/bin:$PATH" TERM=xterm "$1=$PWD/bin/chosen" timeout 60 \
        script -q -e -c 'man ls' /dev/null </dev/null >/dev/null 2>&1 || true
    cat used 2>/dev/null || true
}
expect_eq "$(used_with "$first")" chosen
expect_eq "$(used_with "$second")" chosen
expect_eq "$(used_with LESS)" pager
expect_eq "$(readlink -f "$(command -v pager)")" "$(readlink -f "$(command -v less)")"
expect_contains "$(man -P cat less 2>/dev/null)" 'Options are also taken from the environment variable "LESS"'
echo "man ls in a terminal used the program in $first, and the one in $second"
