#!/usr/bin/env bash
# packages: coreutils
# Linux is the name of the kernel: uname -s prints the kernel name, and it is Linux.
source "$FACTS"
key kernel Linux GNU Debian bash
expect_eq "$(uname -s)" "$kernel"
expect_match "$(cat /proc/version)" "^$kernel version "
echo "uname -s: $(uname -s); /proc/version: $(cut -d' ' -f1-3 /proc/version)"
