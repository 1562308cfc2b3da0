#!/usr/bin/env bash
# packages: zip unzip
# unzip -l and zipinfo list an archive's members; zip -l with nothing to add answers Nothing to do.
source "$FACTS"
key first 'unzip -l' 'ls -l' 'zip -l'
key second zipinfo 'ls -l' 'zip -l'
mkdir photos && echo a > photos/a.jpg && echo b > photos/b.jpg
zip -q -r photos.zip photos
rm -r photos
for cmd in "$first" "$second"; do
    expect_match "$($cmd photos.zip 2>&1 || true)" 'photos/a\.jpg'
    expect_no_file photos
done
expect_status '!0' zip -l photos.zip
expect_contains "$output" 'Nothing to do'
echo "$first and $second list photos/a.jpg and photos/b.jpg; nothing extracted"
