#!/usr/bin/env bash
# packages: coreutils
# ls -l shows the entry type as the first character: - file, d directory, l symbolic link, c character device.
source "$FACTS"
key dir_mode drwxr-x--- -rwxr-x--- lrwxrwxrwx crw-rw-rw-
umask 027
mkdir dir
touch file && chmod 750 file
ln -s dir link
declare -A mode
for f in dir file link /dev/null; do mode[$(ls -ld "$f" | cut -c1-10)]=$f; done
expect_eq "${mode[$dir_mode]:-none}" dir
expect_eq "$(ls -ld dir | cut -c1-10)" "$dir_mode"
echo "dir: $(ls -ld dir | cut -c1-10), file: $(ls -l file | cut -c1-10), link: $(ls -ld link | cut -c1-10), /dev/null: $(ls -l /dev/null | cut -c1-10)"
