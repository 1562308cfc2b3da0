#!/usr/bin/env bash
# packages: bash dash zsh ksh
# bash, zsh, dash and ksh are all shells that Debian can run; /bin/sh is dash.
set -euo pipefail
for sh in bash zsh dash ksh; do
    test "$("$sh" -c 'x=shell; echo "$x"')" = shell
done
grep -qx /bin/bash /etc/shells
grep -qx /bin/dash /etc/shells
test "$(readlink -f /bin/sh)" = /usr/bin/dash
echo "bash, zsh, dash and ksh each ran a command; /bin/sh -> $(readlink /bin/sh)"
