#!/usr/bin/env bash
# packages: coreutils util-linux man-db
# After a login, whoami, id -un, $USER and printenv USER all print the user's name; a plain su to root keeps USER.
set -euo pipefail
man -P cat su | tr -s ' \n' ' ' > su.txt
grep -q 'only set the environment variables HOME and SHELL (plus USER and LOGNAME if the target user is not root)' su.txt
if [ "$(id -u)" -eq 0 ]; then
    # a login as the user nobody, made with su -
    out=$(cd / && su - nobody -s /bin/bash -c 'whoami; id -un; echo $USER; printenv USER' 2>/dev/null | tr '\n' ' ')
    [ "$out" = "nobody nobody nobody nobody " ]
    plain=$(cd / && env USER=ana su -c 'echo $USER $(whoami)')
    [ "$plain" = "ana root" ]
    echo "after su - nobody: $out; after a plain su from ana: USER and whoami give $plain"
else
    [ "$(whoami)" = "$(id -un)" ]
    echo "whoami and id -un both print $(whoami); su's manual says a plain su to root leaves USER"
fi
