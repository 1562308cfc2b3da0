#!/usr/bin/env bash
# packages: man-db manpages
# man hier describes the filesystem hierarchy; man fs opens filesystems(5).
set -euo pipefail
man -P cat 7 hier > hier.txt 2>/dev/null
grep -q 'hier - description of the filesystem hierarchy' hier.txt
for d in /bin /etc /usr /var; do grep -Eq "^ +$d( |$)" hier.txt; done
[ "$(man -w fs)" = /usr/share/man/man5/filesystems.5.gz ]
grep 'hier - ' hier.txt | sed 's/^ *//'
