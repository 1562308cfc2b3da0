#!/usr/bin/env bash
# packages: findutils coreutils
# find -size +100M: larger than 100 MiB; -100M: smaller; 100M: exactly 100 when rounded up to MiB.
set -euo pipefail
mkdir -p srv/sub
truncate -s 150M srv/sub/big.img
truncate -s 100M srv/exact.img
truncate -s 99M srv/smaller.img
truncate -s 104857601 srv/just-over.img
[ "$(find srv -type f -size +100M | sort | tr '\n' ' ')" = "srv/just-over.img srv/sub/big.img " ]
[ "$(find srv -type f -size 100M | sort | tr '\n' ' ')" = "srv/exact.img " ]
[ "$(find srv -type f -size -100M | sort | tr '\n' ' ')" = "srv/smaller.img " ]
[ "$(du -sh srv | wc -l)" -eq 1 ]
echo "-size +100M: $(find srv -type f -size +100M | sort | tr '\n' ' ')"
