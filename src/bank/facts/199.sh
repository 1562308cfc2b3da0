#!/usr/bin/env bash
# packages: tar
# Debian puts each package's copyright file and changelog in /usr/share/doc/PACKAGE.
set -euo pipefail
[ -f /usr/share/doc/tar/copyright ] && ls /usr/share/doc/tar | grep '^changelog' >/dev/null
[ ! -e /usr/doc/tar ] && [ ! -e /etc/doc ]
echo "ls /usr/share/doc/tar: $(ls /usr/share/doc/tar | tr '\n' ' ')"
