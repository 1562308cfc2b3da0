#!/usr/bin/env bash
# packages: coreutils
# A symbolic link whose target is deleted stays behind, dangling: cat fails with No such file or directory.
set -euo pipefail
mkdir data && echo hello > data/report.txt
ln -s "$PWD/data/report.txt" latest
rm data/report.txt
[ -L latest ]
msg=$(cat latest 2>&1) && exit 1 || true
grep -q 'No such file or directory' <<<"$msg"
echo "$msg"
