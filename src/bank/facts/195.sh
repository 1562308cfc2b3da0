#!/usr/bin/env bash
# packages: manpages man-db
# man hier: /media holds mount points for removable media, /home users' home directories,
# /boot the boot loader's files; /srv holds data this system serves, and programs live in
# /usr/bin.
source "$FACTS"
key first /media /srv
key second /home /srv
key third /boot /srv
hier=$(man -P cat 7 hier 2>/dev/null)
expect_contains "$hier" "$first This directory contains mount points for removable media such as CD and DVD disks or USB sticks."
expect_contains "$hier" "$second On machines with home directories for users, these are usually beneath this directory"
expect_contains "$hier" "$third Contains static files for the boot loader."
expect_contains "$hier" '/srv This directory contains site-specific data that is served by this system.'
expect_contains "$hier" '/usr/bin This is the primary directory for executable programs.'
echo "man hier: $first (removable media), $second (home directories), $third (boot loader)"
