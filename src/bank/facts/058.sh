#!/usr/bin/env bash
# packages: bash
# my_var is a valid variable name; 2ndfile and my-var are not, and bash runs them as commands.
set -euo pipefail
bash -c 'my_var=1; [ "$my_var" = 1 ]'
for bad in '2ndfile=1' 'my-var=1'; do
    set +e; out=$(bash -c "$bad" 2>&1); rc=$?; set -e
    [ "$rc" -eq 127 ]
    grep -q 'command not found' <<<"$out"
done
set +e; out=$(bash -c 'my var=1' 2>&1); set -e
grep -q 'my: command not found' <<<"$out"
echo "my_var=1 assigns; 2ndfile=1 and my-var=1 end with status 127; $out"
