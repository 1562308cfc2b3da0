#!/usr/bin/env bash
# packages: zip unzip gzip
# zip -r photos.zip photos stores the directory with every file below it and keeps the files;
# without -r only the directory's own entry goes in; gzip -r compresses each file on its own.
source "$FACTS"
key cmd 'zip -r photos.zip photos' 'zip photos.zip photos' 'unzip photos.zip photos' 'gzip -r photos.zip photos'
mkdir -p photos/2024 && echo a > photos/a.jpg && echo b > photos/2024/b.jpg
$cmd >/dev/null 2>&1 || true
expect_eq "$(zipinfo -1 photos.zip 2>&1 | sort | tr '\n' ' ')" 'photos/ photos/2024/ photos/2024/b.jpg photos/a.jpg '
expect_file photos/a.jpg
expect_file photos/2024/b.jpg
zip -q plain.zip photos
expect_eq "$(zipinfo -1 plain.zip)" photos/
echo "$cmd stored: $(zipinfo -1 photos.zip | tr '\n' ' ')"
