#!/usr/bin/env bash
# packages: coreutils
# needs: root
# A set-group-ID directory (drwxrwsr-x) gives new files and subdirectories its group, and
# subdirectories the bit. Root runs it, being the one user who may give a folder any group.
source "$FACTS"
group=staff
key gets directory creator
mkdir shared && chgrp "$group" shared && chmod 2775 shared
expect_eq "$(stat -c %A shared)" drwxrwsr-x
touch shared/new.txt && mkdir shared/sub
case $gets in directory) want=$group ;; creator) want=$(id -gn) ;; esac
expect_eq "$(id -gn | grep -cx "$group")" 0
expect_eq "$(stat -c %G shared/new.txt)" "$want"
expect_eq "$(stat -c %G shared/sub)" "$want"
expect_match "$(stat -c %A shared/sub)" '^d.....s'
echo "shared $(stat -c %A shared); new.txt group $(stat -c %G shared/new.txt) (creator's group $(id -gn)); sub $(stat -c %A shared/sub)"
