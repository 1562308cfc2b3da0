#!/usr/bin/env bash
# packages: coreutils
# ls -l shows the entry type as the first character: - file, d directory, l symbolic link, c character device.
set -euo pipefail
umask 027
mkdir dir
touch file
chmod 750 file
ln -s dir link
[ "$(ls -ld dir | cut -c1-10)" = drwxr-x--- ]
[ "$(ls -l file | cut -c1-10)" = -rwxr-x--- ]
[ "$(ls -ld link | cut -c1-10)" = lrwxrwxrwx ]
[ "$(ls -l /dev/null | cut -c1-10)" = crw-rw-rw- ]
[ "$(ls -dF dir)" = dir/ ]
echo "dir: $(ls -ld dir | cut -c1-10), file: $(ls -l file | cut -c1-10), link: $(ls -ld link | cut -c1-10), /dev/null: $(ls -l /dev/null | cut -c1-10)"
