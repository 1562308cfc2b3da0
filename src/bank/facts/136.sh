#!/usr/bin/env bash
# packages: adduser passwd man-db
# adduser copies /etc/skel into the new home and asks for the name and password; useradd makes no home unless -m.
set -euo pipefail
add=$(MANWIDTH=250 man -P cat adduser 2>/dev/null | tr -s ' \n' ' ')
grep -qF 'adduser will copy files from /etc/skel into the home directory and prompt for the comment field and a password' <<<"$add"
ua=$(MANWIDTH=250 man -P cat useradd 2>/dev/null | tr -s ' \n' ' ')
grep -qF 'if this option is not specified and CREATE_HOME is not enabled, no home directories are created' <<<"$ua"
if grep -Eqi '^CREATE_HOME[[:space:]]+yes' /etc/login.defs; then echo "unexpected: grep ..."; exit 1; fi
echo "man adduser: copies /etc/skel, prompts for comment and password; useradd: no home without -m (CREATE_HOME unset)"
