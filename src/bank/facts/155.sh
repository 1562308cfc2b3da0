#!/usr/bin/env bash
# packages: coreutils
# cp -r copies a directory tree; plain cp refuses with "-r not specified; omitting directory".
set -euo pipefail
mkdir -p photos/2024 && echo x > photos/2024/a.jpg
msg=$(cp photos backup 2>&1) && exit 1
grep -q "cp: -r not specified; omitting directory 'photos'" <<<"$msg"
cp -r photos backup
[ -f backup/2024/a.jpg ] && [ -d photos ]
echo "$msg; cp -r made $(find backup -type f)"
