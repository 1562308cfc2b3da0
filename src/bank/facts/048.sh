#!/usr/bin/env bash
# packages: coreutils
# ls leaves out names that begin with a dot; ls -a shows them.
set -euo pipefail
touch .bashrc notes.txt
[ "$(ls)" = notes.txt ]
ls -a | grep -x .bashrc >/dev/null
[ "$(ls -A | tr '\n' ' ')" = '.bashrc notes.txt ' ]
echo "ls: $(ls); ls -A: $(ls -A | tr '\n' ' ')"
