#!/usr/bin/env bash
# packages: apt
# needs: package-lists
# On a standard Debian 12, /sbin/init is systemd, from systemd-sysv (priority important); SysV
# init is the optional package sysvinit-core. On a machine running systemd, PID 1 is systemd.
# The check installs nothing: systemd-sysv would replace another machine's init system.
source "$FACTS"
key init systemd bash sysvinit-core kthreadd
case $init in systemd) pkg=systemd-sysv ;; *) pkg=$init ;; esac
prio() { apt-cache show "$1" 2>/dev/null | sed -n 's/^Priority: //p' | sed -n 1p; }
expect_eq "$(prio "$pkg")" important
expect_eq "$(prio sysvinit-core)" optional
expect_eq "$(prio bash)" required
expect_match "$(apt-cache show systemd-sysv | sed -n "s/^Pre-Depends: //p" | sed -n 1p)" "(^|, )$init( |,|$)"
if [ -d /run/systemd/system ]; then
    expect_eq "$(cat /proc/1/comm)" "$init"
fi
echo "$pkg: $(prio "$pkg"), pre-depends on $init; sysvinit-core: $(prio sysvinit-core); PID 1 here: $(cat /proc/1/comm)"
