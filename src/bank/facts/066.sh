#!/usr/bin/env bash
# packages: coreutils
# A hard link shares the inode; the data stays reachable after the first name is deleted or renamed.
source "$FACTS"
key same_inode yes no
key readable_after_rm yes no
echo contents > data.txt
ln data.txt copy.txt
expect_eq "$([ "$(stat -c %i data.txt)" = "$(stat -c %i copy.txt)" ] && echo yes || echo no)" "$same_inode"
mv data.txt moved.txt
expect_eq "$(cat copy.txt)" contents
rm moved.txt
expect_eq "$([ "$(cat copy.txt 2>/dev/null)" = contents ] && echo yes || echo no)" "$readable_after_rm"
# Another filesystem: /dev/shm is a tmpfs, this folder is not.
if [ "$(stat -f -c %T /dev/shm)" != "$(stat -f -c %T .)" ] && [ -w /dev/shm ]; then
    expect_status '!0' ln copy.txt "/dev/shm/facts-link-$$"
    expect_match "$output" 'Invalid cross-device link'
fi
echo "same inode; after the rename and rm copy.txt still reads: $(cat copy.txt)"
