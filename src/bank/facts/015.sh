#!/usr/bin/env bash
# packages: coreutils
# Device files live in /dev (null is a character device); /sys and /proc are virtual filesystems.
source "$FACTS"
key devdir /dev /sys /proc /mnt
expect_eq "$(stat -c %F "$devdir/null")" "character special file"
expect_eq "$(stat -c %F "$devdir/tty1")" "character special file"
expect_eq "$(stat -f -c %T /proc)" proc
expect_eq "$(stat -f -c %T /sys)" sysfs
echo "$devdir/null: $(stat -c %F "$devdir/null"); /proc is $(stat -f -c %T /proc), /sys is $(stat -f -c %T /sys)"
