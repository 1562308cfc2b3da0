#!/usr/bin/env bash
# packages: man-db coreutils
# Manual pages are installed under /usr/share/man, one directory per section; man -w ls names the file.
set -euo pipefail
[ "$(man -w ls)" = /usr/share/man/man1/ls.1.gz ]
test -d /usr/share/man/man5
test -f /etc/manpath.config
echo "man -w ls: $(man -w ls)"
