#!/usr/bin/env bash
# packages: coreutils util-linux
# nproc prints one number, the processing units the current process may use; uname -p says unknown on Debian.
set -euo pipefail
n=$(nproc)
[[ "$n" =~ ^[1-9][0-9]*$ ]]
[ "$(nproc --all)" -ge "$n" ]
[ "$(taskset -c 0 nproc 2>/dev/null || echo 1)" -eq 1 ]
[ "$(uname -p)" = unknown ]
[ "$(arch)" = "$(uname -m)" ]
echo "nproc: $n (nproc --all: $(nproc --all)); uname -p: $(uname -p); arch: $(arch)"
