#!/usr/bin/env bash
# packages: coreutils
# ls -a shows hidden files, and . and ..; ls -l, -h and -R do not show hidden files.
set -euo pipefail
touch .bashrc visible
ls -a | grep -x .bashrc >/dev/null
ls -a | grep -x '\.\.' >/dev/null
for o in -l -h -R; do
    if ls "$o" | grep bashrc >/dev/null; then exit 1; fi
done
echo "ls -a: $(ls -a | tr '\n' ' ')"
