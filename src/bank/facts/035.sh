#!/usr/bin/env bash
# packages: iproute2 apt
# ip addr show lists the interfaces with their addresses; iproute2 is installed by default
# (priority important) while net-tools, which has ifconfig, is optional.
set -euo pipefail
ip addr show | grep 'inet 127.0.0.1/8' >/dev/null
[ "$(apt-cache show iproute2 | sed -n 's/^Priority: //p' | sed -n 1p)" = important ]
[ "$(apt-cache show net-tools | sed -n 's/^Priority: //p' | sed -n 1p)" = optional ]
echo "priority: iproute2 important, net-tools optional"
ip addr show lo | grep 'inet '
