#!/usr/bin/env bash
# packages: coreutils file
# ls -i and stat show the inode number; ls -l and file do not; hard links share it.
source "$FACTS"
key first 'ls -i' 'ls -l' file
key second stat 'ls -l' file
echo data > report.txt
ino=$(stat -c %i report.txt)
expect_match "$($first report.txt)" "(^|[^0-9])$ino([^0-9]|$)"
expect_match "$($second report.txt)" "(^|[^0-9])$ino([^0-9]|$)"
echo "$first: $($first report.txt); $second: Inode: $ino"
