#!/usr/bin/env bash
# packages: man-db mount passwd fdisk
# Manual section 8 holds system administration commands, such as mount, useradd and fdisk;
# 1 holds user commands, 3 library calls, 5 file formats.
source "$FACTS"
key kind 'System administration commands' 'Executable programs or shell commands' 'File formats and conventions' 'Library calls'
sections=$(man -P cat man 2>/dev/null)
expect_match "$sections" "^ +8 +$kind"
expect_match "$sections" '^ +1 +Executable programs or shell commands'
expect_match "$sections" '^ +3 +Library calls'
expect_match "$sections" '^ +5 +File formats and conventions'
for c in mount useradd fdisk; do expect_eq "$(basename "$(man -w "$c")")" "$c.8.gz"; done
expect_eq "$(basename "$(man -w ls)")" ls.1.gz
grep -m 1 '^ *8 ' <<<"$sections"
