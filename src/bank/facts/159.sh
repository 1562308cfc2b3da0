#!/usr/bin/env bash
# packages: coreutils
# A symbolic link may point to a directory or another filesystem, has its own inode, and rm on
# it leaves the target.
set -euo pipefail
mkdir dir && echo data > dir/file
ln -s dir dirlink && [ "$(cat dirlink/file)" = data ]
ln -s /proc/version other && [ "$(stat -L -f -c %T other)" = proc ]
[ "$(stat -f -c %T .)" != proc ]
ln -s dir/file filelink
[ "$(stat -c %i filelink)" != "$(stat -c %i dir/file)" ]
rm filelink && [ -f dir/file ]
echo "link inode $(stat -c %i dirlink), target inode $(stat -c %i dir); rm on a link kept dir/file"
