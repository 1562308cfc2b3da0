#!/usr/bin/env bash
# packages: coreutils
# chmod 754 gives the mode string -rwxr-xr--.
set -euo pipefail
touch report.sh
chmod 754 report.sh
mode=$(stat -c %A report.sh)
[ "$mode" = "-rwxr-xr--" ]
echo "chmod 754: $mode"
