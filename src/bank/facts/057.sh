#!/usr/bin/env bash
# packages: passwd coreutils man-db manpages-dev
# /usr/bin/passwd is -rwsr-xr-x root: the s is the set-user-ID bit, so it runs with its owner's rights.
source "$FACTS"
key meaning 'set user or group ID on execution' 'symbolic link' 'only the owner may run' 'shared'
expect_eq "$(stat -c '%A %U' /usr/bin/passwd)" "-rwsr-xr-x root"
expect_contains "$(man -P cat chmod 2>/dev/null)" "$meaning (s)"
expect_contains "$(man -P cat 2 execve 2>/dev/null)" 'If the set-user-ID bit is set on the program file referred to by pathname, then the effective user ID of the calling process is changed to that of the owner of the program file.'
echo "$(stat -c '%A %U' /usr/bin/passwd); chmod(1): s = $meaning (s)"
