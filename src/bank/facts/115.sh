#!/usr/bin/env bash
# packages: passwd man-db
# root changes any user's password with passwd NAME; chpasswd reads name:password lines from
# standard input; usermod needs an option; useradd creates accounts.
set -euo pipefail
flat() { man -P cat "$@" | tr -s ' \n' '  '; }
flat passwd | grep 'A normal user may only change the password for their own account, while the superuser may change the password for any account.' >/dev/null
flat chpasswd | grep 'reads a list of user name and password pairs from standard input' >/dev/null
flat useradd | grep 'useradd is a low level utility for adding users.' >/dev/null
flat useradd | grep -- '-p, --password PASSWORD defines an initial password for the account. PASSWORD is' >/dev/null
echo "man passwd: the superuser may change the password for any account"
