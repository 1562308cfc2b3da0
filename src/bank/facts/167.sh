#!/usr/bin/env bash
# packages: man-db mount
# Manual section 8 holds system administration commands; 1 user commands, 3 library calls,
# 5 file formats.
set -euo pipefail
sections=$(man -P cat man)
grep -q '^ *1 *Executable programs or shell commands' <<<"$sections"
grep -q '^ *3 *Library calls' <<<"$sections"
grep -q '^ *5 *File formats and conventions' <<<"$sections"
grep -q '^ *8 *System administration commands (usually only for root)' <<<"$sections"
[ "$(basename "$(man -w mount)")" = mount.8.gz ]
grep -m 1 '^ *8 ' <<<"$sections"
