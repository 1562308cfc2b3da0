#!/usr/bin/env bash
# packages: hostname coreutils netbase
# hostname and cat /etc/hostname print the machine's host name (the kernel's, uname -n);
# /etc/hosts is the table of names and addresses, whoami prints the user.
source "$FACTS"
key first hostname 'cat /etc/hosts' whoami
key second 'cat /etc/hostname' 'cat /etc/hosts' whoami
name=$(uname -n)
expect_eq "$($first)" "$name"
expect_eq "$($second)" "$name"
expect_match "$(cat /etc/hosts)" '^127\.0\.0\.1[[:space:]]+localhost'
expect_eq "$(whoami)" "$(id -un)"
echo "$first: $($first); $second: $($second)"
