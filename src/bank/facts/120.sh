#!/usr/bin/env bash
# packages: coreutils e2fsprogs manpages-dev
# df's Avail is the space ordinary users may still fill (the file system's f_bavail), not Size
# minus Used, which also counts the blocks kept for root (5 % of a new ext4); -h uses powers
# of 1024 (-H powers of 1000); the first column is the device, the last the mount point.
source "$FACTS"
key avail_field %a %f
key human_base iec si
expect_eq "$(df -h . | sed -n 1p | tr -s ' ')" 'Filesystem Size Used Avail Use% Mounted on'
# Avail in blocks of the file system against the one statfs field; others write to this disk
# meanwhile, so a tenth of a percent is allowed.
avail=$(df -B"$(stat -f -c %S .)" --output=avail . | tail -n 1 | tr -d ' ')
field=$(stat -f -c "$avail_field" .)
expect_eq "$(( (avail - field) * 1000 / (field + 1) ))" 0
expect_contains "$(man 2 statfs 2>/dev/null)" 'f_bavail; /* Free blocks available to unprivileged user */'
expect_eq "$(df -h --output=size . | tail -n 1 | tr -d ' ')" \
    "$(numfmt --to="$human_base" --round=up "$(df -B1 --output=size . | tail -n 1)")"
PATH=$PATH:/usr/sbin:/sbin
truncate -s 64M fs.img
mkfs.ext4 -q -F fs.img
blocks=$(dumpe2fs -h fs.img 2>/dev/null | awk -F: '/^Block count/ {print $2+0}')
reserved=$(dumpe2fs -h fs.img 2>/dev/null | awk -F: '/^Reserved block count/ {print $2+0}')
expect_eq "$reserved" $(( blocks * 5 / 100 ))
echo "df's Avail here is statfs' f_bavail ($field blocks), free for anyone: $(stat -f -c %f .); a new ext4 keeps $reserved of $blocks blocks for root"
