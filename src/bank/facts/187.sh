#!/usr/bin/env bash
# packages: bash
# bash's time runs a command and then prints its real, user and sys times.
set -euo pipefail
out=$(bash -c 'time sleep 0.2' 2>&1)
grep -q '^real' <<<"$out" && grep -q '^user' <<<"$out" && grep -q '^sys' <<<"$out"
echo "$out" | tr '\n' ' ' | tr -s '\t ' ' '; echo
