#!/usr/bin/env bash
# packages: zip unzip
# zip -r stores a directory with its files; without -r only the directory entry (1 file) goes in.
set -euo pipefail
mkdir photos && echo a > photos/a.jpg && echo b > photos/b.jpg
zip -q plain.zip photos
zip -q -r full.zip photos
[ "$(zipinfo -1 plain.zip)" = 'photos/' ]
unzip -l plain.zip | tail -n1 | grep ' 1 file$' >/dev/null
[ "$(zipinfo -1 full.zip | sort | tr '\n' ' ')" = 'photos/ photos/a.jpg photos/b.jpg ' ]
[ -f photos/a.jpg ]
echo "zip without -r: $(unzip -l plain.zip | tail -n1 | tr -s ' '); with -r: $(zipinfo -1 full.zip | tr '\n' ' ')"
