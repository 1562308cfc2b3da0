#!/usr/bin/env bash
# packages: coreutils
# chmod 750 gives -rwxr-x---.
set -euo pipefail
touch f && chmod 750 f
[ "$(stat -c %A f)" = -rwxr-x--- ]
stat -c '%a %A' f
