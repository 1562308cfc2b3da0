#!/usr/bin/env bash
# packages: passwd man-db
# usermod -a appends to the supplementary groups; -G alone sets the list.
source "$FACTS"
key cmd 'usermod -aG' 'usermod -G' 'useradd -G' 'chgrp'
text=$(man -P cat "${cmd%% *}" 2>/dev/null)
expect_contains "$text" '-a, --append Add the user to the supplementary group(s). Use only with the -G option.'
expect_contains "$text" 'If the user is currently a member of a group which is not listed, the user will be removed from the group'
# Whether the command keeps ana's other groups, as the manual tells it.
case $cmd in
    'usermod -a'*) expect_contains "$text" 'This behaviour can be changed via the -a option, which appends the user to the current supplementary group list.' ;;
    *) expect_no_match "$text" 'the user will be removed from the group' ;;
esac
echo "man usermod: -a, --append Add the user to the supplementary group(s). Use only with the -G option."
