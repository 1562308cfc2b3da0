#!/usr/bin/env bash
# packages: util-linux
# lsblk lists block devices and partitions as a tree with sizes and mount points.
set -euo pipefail
header=$(lsblk | head -n1 | tr -s ' ')
[ "$header" = 'NAME MAJ:MIN RM SIZE RO TYPE MOUNTPOINTS' ]
lsblk -f | head -n1 | grep FSTYPE >/dev/null
echo "lsblk: $header"
