#!/usr/bin/env bash
# packages: coreutils
# A symbolic link may point to a directory or another filesystem, has its own inode, and rm on
# it leaves the target.
source "$FACTS"
mkdir dir && echo data > dir/file
ln -s dir dirlink
expect_eq "$(cat dirlink/file)" data
expect_eq "$(stat -c %F dirlink)" "symbolic link"
ln -s /proc/version other
expect_eq "$(stat -L -f -c %T other)" proc
expect_eq "$(stat -f -c %T . | grep -c proc)" 0
ln -s dir/file filelink
key same_inode no yes
expect_eq "$([ "$(stat -c %i filelink)" = "$(stat -c %i dir/file)" ] && echo yes || echo no)" "$same_inode"
key target_left yes no
rm filelink
expect_eq "$([ -f dir/file ] && echo yes || echo no)" "$target_left"
echo "link inode $(stat -c %i dirlink), target inode $(stat -c %i dir); rm on a link kept dir/file"
