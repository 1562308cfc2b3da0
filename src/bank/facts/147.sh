#!/usr/bin/env bash
# packages: util-linux procps
# lscpu prints one table about the processors: architecture, model name, number of CPUs, cores
# per socket and threads per core; free shows memory, not processors.
set -euo pipefail
table=$(lscpu)
for field in 'Architecture' 'Model name' 'CPU(s)' 'Thread(s) per core' 'Core(s) per socket' \
    'Socket(s)'; do
    grep -q -F "$field:" <<<"$table" || { echo "lscpu has no $field line"; exit 1; }
done
! free -h | grep -i 'cpu' >/dev/null
grep -E '^(Architecture|CPU\(s\)|Model name|Thread|Core|Socket)' <<<"$table" | tr -s ' ' | tr '\n' ';'
echo
