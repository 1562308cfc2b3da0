#!/usr/bin/env bash
# packages: coreutils e2fsprogs
# df -h uses powers of 1024 (-H powers of 1000); a new ext4 file system reserves 5% of its blocks for root.
set -euo pipefail
PATH=$PATH:/usr/sbin:/sbin
[ "$(df -h / | sed -n 1p | tr -s ' ')" = 'Filesystem Size Used Avail Use% Mounted on' ]
df --help | grep -- '-H, --si .*powers of 1000' >/dev/null
truncate -s 64M fs.img
mkfs.ext4 -q -F fs.img
blocks=$(dumpe2fs -h fs.img 2>/dev/null | awk -F: '/^Block count/ {print $2+0}')
reserved=$(dumpe2fs -h fs.img 2>/dev/null | awk -F: '/^Reserved block count/ {print $2+0}')
[ "$reserved" -eq $(( blocks * 5 / 100 )) ]
echo "new ext4: $reserved of $blocks blocks reserved for root (5% is $(( blocks * 5 / 100 )))"
