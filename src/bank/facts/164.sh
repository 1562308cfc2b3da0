#!/usr/bin/env bash
# packages: util-linux
# lsblk lists block devices and partitions as a tree with sizes and mount points.
set -euo pipefail
header=$(lsblk | sed -n 1p | tr -s ' ')
[ "$header" = 'NAME MAJ:MIN RM SIZE RO TYPE MOUNTPOINTS' ]
lsblk -f | sed -n 1p | grep FSTYPE >/dev/null
echo "lsblk: $header"
