#!/usr/bin/env bash
# packages: coreutils man-db
# The sticky bit shows as t; on a directory only a file's owner, the directory's owner or root may delete or rename it.
source "$FACTS"
key meaning 'prevents unprivileged users from removing or renaming a file in the directory unless they own the file or the directory' 'deleted automatically at every reboot' 'Only root can create files' 'read only by their owners'
mkdir share && chmod 1777 share
expect_eq "$(stat -c %A share)" drwxrwxrwt
expect_contains "$(man -P cat chmod 2>/dev/null)" "For directories, it $meaning"
echo "man chmod: restricted deletion flag or sticky bit: for directories, it $meaning"
