#!/usr/bin/env bash
# packages: coreutils
# Linux is the name of the kernel: uname -s prints the kernel name, and it is Linux.
set -euo pipefail
[ "$(uname -s)" = Linux ]
grep -q '^Linux version' /proc/version
echo "uname -s: $(uname -s); /proc/version: $(cut -d' ' -f1-3 /proc/version)"
