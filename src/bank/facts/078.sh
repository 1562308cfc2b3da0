#!/usr/bin/env bash
# packages: bash coreutils
# pwd prints the absolute path of the working directory; it is a builtin and /usr/bin/pwd too; ls -d prints a dot.
set -euo pipefail
cd /usr/share
[ "$(pwd)" = /usr/share ]
[ "$(/usr/bin/pwd)" = /usr/share ]
[ "$PWD" = /usr/share ]
[ "$(type -t pwd)" = builtin ]
[ "$(ls -d)" = . ]
[ -z "$(bash -c 'cd')" ]
echo "in /usr/share, pwd prints $(pwd)"
