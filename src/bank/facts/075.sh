#!/usr/bin/env bash
# packages: dpkg apt
# dpkg -i installs a .deb file, dpkg -l lists packages, apt-cache has no install operation.
set -euo pipefail
help=$(dpkg --help)
grep -q -- '-i|--install .*<\.deb file name>' <<<"$help"
grep -q -- '-l|--list' <<<"$help"
! apt-cache install ./tool_1.0_amd64.deb 2>/dev/null
! command -v rpm >/dev/null || rpm --help | grep -q -- '-i, --install'
grep -- '-i|--install' <<<"$help"
