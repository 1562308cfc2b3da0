#!/usr/bin/env bash
# packages: coreutils
# A hard link shares the inode; the data stays reachable after the first name is deleted or renamed.
set -euo pipefail
echo contents > data.txt
ln data.txt copy.txt
[ "$(stat -c %i data.txt)" = "$(stat -c %i copy.txt)" ]
mv data.txt moved.txt
[ "$(cat copy.txt)" = contents ]
rm moved.txt
[ "$(cat copy.txt)" = contents ]
echo "same inode; after the rename and rm copy.txt still reads: $(cat copy.txt)"
