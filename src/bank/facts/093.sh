#!/usr/bin/env bash
# packages: util-linux man-db
# su - starts a login shell: clean environment, the target's HOME and home directory; plain su keeps them.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    # Only root may switch users without a password; the manual says the same.
    man -P cat su 2>/dev/null | tr -s ' \n' ' ' | grep -o 'Start the shell as a login shell with an environment similar to a real login'
    exit 0
fi
export GREETING=kept
plain=$(su root -c 'echo "$PWD ${GREETING:-cleared}"')
login=$(su - root -c 'echo "$PWD ${GREETING:-cleared} $HOME"')
test "$plain" = "$PWD kept"
test "$login" = "/root cleared /root"
echo "su: $plain | su -: $login"
