#!/usr/bin/env bash
# packages: coreutils
# uname -r prints the kernel release; the program is /usr/bin/uname, also reached as /bin/uname.
set -euo pipefail
test "$(uname -r)" = "$(cat /proc/sys/kernel/osrelease)"
test -x /usr/bin/uname
test "$(readlink -f /bin/uname)" = /usr/bin/uname
echo "uname -r: $(uname -r); /bin/uname -> $(readlink -f /bin/uname)"
