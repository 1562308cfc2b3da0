#!/usr/bin/env bash
# packages: coreutils
# With umask 022, touch makes rw-r--r-- (644) files and mkdir rwxr-xr-x (755) directories.
source "$FACTS"
key mode -rw-r--r-- -rwxr-xr-x -rw-rw-rw- '-----w--w-'
umask 022
touch f
mkdir d
expect_eq "$(stat -c %A f)" "$mode"
expect_eq "$(stat -c %A d)" drwxr-xr-x
echo "file $(stat -c '%A %a' f), directory $(stat -c '%A %a' d)"
