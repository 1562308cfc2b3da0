#!/usr/bin/env bash
# packages: coreutils apt
# mv renames in place (the inode stays); cp leaves the old file; Debian's rename takes a Perl expression.
set -euo pipefail
echo text > draft.txt
inode=$(stat -c %i draft.txt)
mv draft.txt final.txt
test ! -e draft.txt
[ "$(stat -c %i final.txt)" = "$inode" ]
cp final.txt again.txt
test -e final.txt
apt-cache show --no-all-versions rename > rename.txt
grep -q '^Description: Perl extension for renaming multiple files' rename.txt
echo "mv kept inode $inode under the name final.txt; rename: $(grep '^Description:' rename.txt)"
