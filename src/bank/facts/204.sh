#!/usr/bin/env bash
# packages: coreutils util-linux python3
# nproc prints one number, the processing units the current process may use: a process
# limited to one CPU gets 1, and nproc --all counts them all. arch prints the architecture,
# uname -p says unknown on Debian, hostid prints a hexadecimal number.
source "$FACTS"
key cmd nproc arch 'uname -p' hostid
allowed=$(python3 -c 'import os; print(len(os.sched_getaffinity(0)))')
one=$(python3 -c 'import os; print(min(os.sched_getaffinity(0)))')
expect_eq "$($cmd)" "$allowed"
expect_eq "$(taskset -c "$one" $cmd)" 1
expect_match "$(nproc --all)" '^[1-9][0-9]*$'
[ "$(nproc --all)" -ge "$allowed" ] && ge=yes || ge=no
expect_eq "$ge" yes
expect_eq "$(uname -p)" unknown
expect_eq "$(arch)" "$(uname -m)"
echo "$cmd: $($cmd) (nproc --all: $(nproc --all)); uname -p: $(uname -p); arch: $(arch)"
