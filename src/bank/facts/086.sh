#!/usr/bin/env bash
# packages: file gzip python3
# file recognizes the format from the contents, whatever the name: gzip compressed data, Zip archive data.
source "$FACTS"
key cmd file 'ls -l' stat 'du -h'
echo hello | gzip > data.bin
python3 -c 'import zipfile; z = zipfile.ZipFile("other.bin", "w"); z.writestr("a.txt", "hello"); z.close()'
expect_match "$($cmd data.bin)" 'gzip compressed data'
expect_match "$($cmd other.bin)" 'Zip archive data'
echo "$($cmd data.bin); $($cmd other.bin)"
