#!/usr/bin/env bash
# packages: zip unzip
# unzip -l and zipinfo list an archive's members; zip -l with nothing to add answers Nothing to do.
set -euo pipefail
mkdir photos && echo a > photos/a.jpg && echo b > photos/b.jpg
zip -q -r photos.zip photos
before=$(ls -R)
unzip -l photos.zip | grep 'photos/a.jpg' >/dev/null
zipinfo photos.zip | grep '^-rw.*photos/b.jpg' >/dev/null
[ "$(ls -R)" = "$before" ]
msg=$(zip -l photos.zip 2>&1) && exit 1 || true
grep -q 'Nothing to do' <<<"$msg"
echo "unzip -l: $(unzip -l photos.zip | tail -n1 | tr -s ' '); zip -l: $(tr -s "\n" " " <<<"$msg")"
