#!/usr/bin/env bash
# packages: util-linux man-db
# needs: root
# su - starts a login shell: clean environment, the target's HOME and home directory; plain su keeps them.
source "$FACTS"
key cmd 'su - root' 'su root'
export GREETING=kept
login=$($cmd -c 'echo "$PWD ${GREETING:-cleared} $HOME"')
expect_eq "$login" "/root cleared /root"
expect_eq "$(su root -c 'echo "$PWD ${GREETING:-cleared}"')" "$PWD kept"
expect_contains "$(man -P cat su 2>/dev/null)" 'Start the shell as a login shell with an environment similar to a real login'
echo "su -: $login; plain su keeps \$PWD and GREETING"
