#!/usr/bin/env bash
# packages: dpkg apt
# dpkg -i installs a .deb file and dpkg -l lists it afterwards; apt-cache has no install
# operation.
set -euo pipefail
# A small package, installed into a private root folder with its own package database and log.
mkdir -p pkg/DEBIAN pkg/usr/share/tool root/var/lib/dpkg/info root/var/lib/dpkg/updates
echo hi > pkg/usr/share/tool/file
printf 'Package: tool\nVersion: 1.0\nArchitecture: amd64\nMaintainer: Nobody <nobody@example.org>\nDescription: demo\n' \
    > pkg/DEBIAN/control
touch root/var/lib/dpkg/status
dpkg-deb -b pkg tool_1.0_amd64.deb >/dev/null
dpkg=(dpkg --root="$PWD/root" --log="$PWD/dpkg.log" --force-not-root --force-script-chrootless)
! "${dpkg[@]}" -l tool_1.0_amd64.deb >/dev/null 2>&1
"${dpkg[@]}" -i tool_1.0_amd64.deb >/dev/null
[ -f root/usr/share/tool/file ]
! apt-cache install ./tool_1.0_amd64.deb >/dev/null 2>&1
"${dpkg[@]}" -l tool | tail -n 1 | tr -s ' '
