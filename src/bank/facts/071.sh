#!/usr/bin/env bash
# packages: base-passwd
# root has UID 0 and the home directory /root.
source "$FACTS"
key uid 0 1000
key home /root /home/root
line=$(getent passwd root)
expect_eq "$(cut -d: -f3 <<<"$line")" "$uid"
expect_eq "$(cut -d: -f6 <<<"$line")" "$home"
echo "$line"
