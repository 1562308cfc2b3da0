#!/usr/bin/env bash
# packages: coreutils
# chmod a+x adds x for all and keeps the rest; chmod 111 leaves --x--x--x; u+x only the owner.
source "$FACTS"
key mode a+x 111 u+x +r
touch script.sh && chmod 644 script.sh
chmod "$mode" script.sh
expect_eq "$(stat -c %A script.sh)" -rwxr-xr-x
echo "rw-r--r-- then chmod $mode: $(stat -c %A script.sh)"
