#!/usr/bin/env bash
# packages: findutils coreutils
# find -size +100M matches files larger than 100 MiB; -100M smaller ones; 100M those whose
# size rounded up to whole MiB is 100; du -sh prints one total and names no files.
source "$FACTS"
key cmd 'find srv -type f -size +100M' 'find srv -type f -size 100M' 'find srv -type f -size -100M' 'du -sh srv'
mkdir -p srv/sub
truncate -s 150M srv/sub/big.img
truncate -s 100M srv/exact.img
truncate -s 99M srv/smaller.img
truncate -s 104857601 srv/just-over.img
expect_eq "$($cmd | sort | tr '\n' ' ')" "srv/just-over.img srv/sub/big.img "
expect_eq "$(find srv -type f -size 100M | tr '\n' ' ')" "srv/exact.img "
expect_eq "$(find srv -type f -size -100M | tr '\n' ' ')" "srv/smaller.img "
expect_match "$(du -sh srv)" '^[0-9.]+[KMG]?[[:space:]]+srv$'
echo "$cmd: $($cmd | sort | tr '\n' ' ')"
