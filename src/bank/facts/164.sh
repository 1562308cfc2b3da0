#!/usr/bin/env bash
# packages: util-linux pciutils usbutils kmod
# lsblk lists the block devices, partitions indented below their disk, with sizes and mount
# points; lspci, lsusb and lsmod list PCI devices, USB devices and kernel modules.
source "$FACTS"
key cmd lsblk lspci lsusb lsmod
PATH=$PATH:/usr/sbin:/sbin
out=$($cmd 2>&1 || true)
expect_match "$out" '^NAME +MAJ:MIN +RM +SIZE +RO +TYPE +MOUNTPOINTS$'
expect_match "$out" ' disk '
# Where the root folder is on a block device, lsblk shows / as its mount point (on the disk's
# line or on a partition's line drawn below it).
if [[ $(findmnt -n -o SOURCE /) == /dev/* ]]; then expect_match "$out" ' /$'; fi
expect_contains "$(man -P cat lsblk 2>/dev/null)" 'lsblk lists information about all available or the specified block devices'
expect_match "$(lsblk -f 2>&1 | sed -n 1p)" '^NAME +FSTYPE'
echo "$cmd: $(sed -n 1p <<<"$out" | tr -s ' '); $(grep -c ' disk ' <<<"$out") disk(s)"
