#!/usr/bin/env bash
# packages: adduser passwd man-db
# adduser copies /etc/skel into the new home and asks for the name and password; useradd makes no home unless -m.
source "$FACTS"
key cmd adduser useradd usermod groupadd
expect_contains "$(man -P cat "$cmd" 2>/dev/null)" "$cmd will copy files from /etc/skel into the home directory and prompt for the comment field and a password"
expect_contains "$(man -P cat useradd 2>/dev/null)" 'if this option is not specified and CREATE_HOME is not enabled, no home directories are created'
expect_no_match "$(cat /etc/login.defs)" '^CREATE_HOME[[:space:]]+[yY][eE][sS]'
echo "man $cmd: copies /etc/skel, prompts for comment and password; useradd: no home without -m (CREATE_HOME unset)"
