#!/usr/bin/env bash
# packages: passwd man-db
# root changes any user's password with passwd NAME; chpasswd reads name:password lines from
# standard input; usermod needs an option; useradd creates accounts.
source "$FACTS"
key cmd passwd usermod chpasswd useradd
text=$(man -P cat "$cmd" 2>/dev/null)
expect_contains "$text" 'A normal user may only change the password for their own account, while the superuser may change the password for any account.'
expect_contains "$(man -P cat chpasswd 2>/dev/null)" 'reads a list of user name and password pairs from standard input'
expect_contains "$(man -P cat useradd 2>/dev/null)" 'useradd is a low level utility for adding users.'
echo "man $cmd: the superuser may change the password for any account"
