#!/usr/bin/env bash
# packages: hostname coreutils
# hostname and cat /etc/hostname print the machine's host name; whoami prints the user.
set -euo pipefail
name=$(hostname)
[ "$(cat /etc/hostname)" = "$name" ]; [ "$(uname -n)" = "$name" ]
[ "$(whoami)" = "$(id -un)" ]
echo "hostname: $name; /etc/hostname: $(cat /etc/hostname)"
