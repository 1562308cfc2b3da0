#!/usr/bin/env bash
# packages: systemd-sysv apt
# /sbin/init is systemd, from systemd-sysv (installed by default); SysV init is the optional
# package sysvinit-core, and no package is named plain sysvinit.
set -euo pipefail
target=$(readlink -f /sbin/init)
[ "$(basename "$target")" = systemd ]
dpkg -S /sbin/init | grep '^systemd-sysv:' >/dev/null
prio() { apt-cache show "$1" | sed -n 's/^Priority: //p' | sed -n 1p; }
[ "$(prio systemd-sysv)" = important ] && [ "$(prio sysvinit-core)" = optional ]
! apt-cache show sysvinit >/dev/null 2>&1
echo "systemd-sysv: $(prio systemd-sysv); sysvinit-core: $(prio sysvinit-core)"
echo "/sbin/init -> $target"
