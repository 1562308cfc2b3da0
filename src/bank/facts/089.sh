#!/usr/bin/env bash
# packages: passwd
# A line of /etc/passwd has seven fields: name, x, UID, GID, comment, home directory, login shell; no login date.
source "$FACTS"
key uid_field 3 last-login
key home_field 6 last-login
key shell_field 7 last-login
line=$(grep '^root:' /etc/passwd)
expect_eq "$(awk -F: '{print NF}' <<<"$line")" 7
field() { [ "$1" = last-login ] && echo none || cut -d: -f"$1" <<<"$line"; }
expect_eq "$(field "$uid_field")" 0
expect_eq "$(field "$home_field")" /root
expect_eq "$(field "$shell_field")" /bin/bash
expect_contains "$(man -P cat 5 passwd 2>/dev/null)" 'login name'
expect_no_match "$(man -P cat 5 passwd 2>/dev/null)" 'last login'
echo "$line"
