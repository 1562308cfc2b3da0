#!/usr/bin/env bash
# packages: passwd man-db
# root changes any user's password with passwd NAME; chpasswd reads name:password lines from
# standard input; usermod needs an option; useradd creates accounts.
set -euo pipefail
flat() { man -P cat "$@" | tr -s ' \n' '  '; }
flat passwd | grep -q 'A normal user may only change the password for their own account, while the superuser may change the password for any account.'
flat chpasswd | grep -q 'reads a list of user name and password pairs from standard input'
flat useradd | grep -q 'useradd is a low level utility for adding users.'
flat useradd | grep -q -- '-p, --password PASSWORD defines an initial password for the account. PASSWORD is'
echo "man passwd: the superuser may change the password for any account"
