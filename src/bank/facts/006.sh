#!/usr/bin/env bash
# packages: bash
# cd - goes back to the previous directory (OLDPWD) and prints it.
set -euo pipefail
out=$(bash -c 'cd /usr; cd /tmp; cd -; echo "now in $PWD"')
echo "$out"
[ "$out" = $'/usr\nnow in /usr' ]
