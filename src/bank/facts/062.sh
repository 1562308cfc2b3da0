#!/usr/bin/env bash
# packages: coreutils
# chmod a+x adds x for all and keeps the rest; chmod 111 leaves --x--x--x; u+x only the owner.
set -euo pipefail
touch script.sh a.sh b.sh
chmod 644 script.sh a.sh b.sh
chmod a+x script.sh
chmod 111 a.sh
chmod u+x b.sh
[ "$(stat -c %A script.sh)" = -rwxr-xr-x ]
[ "$(stat -c %A a.sh)" = ---x--x--x ]
[ "$(stat -c %A b.sh)" = -rwxr--r-- ]
echo "rw-r--r-- then a+x: $(stat -c %A script.sh), 111: $(stat -c %A a.sh), u+x: $(stat -c %A b.sh)"
