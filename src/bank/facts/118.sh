#!/usr/bin/env bash
# packages: coreutils
# /proc is the proc pseudo-filesystem: a directory per process, files generated on reading.
source "$FACTS"
key fstype proc tmpfs ext4 sysfs
expect_eq "$(stat -f -c %T /proc)" "$fstype"
expect_dir /proc/1
expect_dir "/proc/$$"
expect_eq "$(stat -c %s /proc/cpuinfo)" 0
expect_match "$(head -c 100 /proc/cpuinfo)" '^processor'
echo "/proc is of type $(stat -f -c %T /proc); /proc/cpuinfo lists size 0 but reads non-empty"
