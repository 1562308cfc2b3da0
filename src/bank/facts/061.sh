#!/usr/bin/env bash
# packages: tar file
# tar -cf archive.tar docs packs docs into one uncompressed file.
source "$FACTS"
key answer True False
mkdir docs && seq 1 20000 > docs/numbers.txt
tar -cf archive.tar docs
case $answer in
    True) expect_match "$(file archive.tar)" 'POSIX tar archive' ;;
    False) expect_match "$(file archive.tar)" 'compressed data' ;;
esac
expect_eq "$(( $(stat -c %s archive.tar) >= $(stat -c %s docs/numbers.txt) ))" 1
echo "$(file archive.tar), $(stat -c %s archive.tar) bytes for $(stat -c %s docs/numbers.txt) bytes of data"
