#!/usr/bin/env bash
# packages: passwd base-files passwd
# Password hashes are in /etc/shadow (root and group shadow may read it); /etc/passwd holds x in their place.
source "$FACTS"
key hashes /etc/shadow /etc/passwd /etc/group /etc/login.defs
# Only root and the group shadow may read the hashes; everyone may read the other three.
expect_eq "$(stat -c '%U %G %a' "$hashes")" "root shadow 640"
expect_eq "$(getent passwd root | cut -d: -f2)" x
expect_match "$(man -P cat 5 shadow 2>/dev/null)" 'encrypted password'
echo "$hashes: $(stat -c '%A %U %G' "$hashes"); root's password field in /etc/passwd: x"
