#!/usr/bin/env bash
# packages: iproute2 apt
# needs: package-lists
# ip addr show lists the interfaces with their addresses; iproute2 is installed by default
# (priority important) while net-tools, which has ifconfig, is optional.
source "$FACTS"
key cmd 'ip addr show' 'ip route show' 'ip neigh show' 'uname -n'
expect_status 0 $cmd
expect_match "$output" 'inet 127\.0\.0\.1/8'
prio() { apt-cache show "$1" | sed -n 's/^Priority: //p' | sed -n 1p; }
expect_eq "$(prio iproute2)" important
expect_eq "$(prio net-tools)" optional
echo "priority: iproute2 important, net-tools optional; $cmd: $(grep -m1 'inet ' <<<"$output")"
