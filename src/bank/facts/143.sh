#!/usr/bin/env bash
# packages: bzip2 gzip xz-utils unzip
# bunzip2 restores data.txt from data.txt.bz2; gunzip, unxz and unzip refuse it.
set -euo pipefail
echo hello > data.txt && bzip2 data.txt
msg=$(gunzip data.txt.bz2 2>&1) && exit 1
grep -q 'unknown suffix -- ignored' <<<"$msg"
msg=$(unxz data.txt.bz2 2>&1) && exit 1
grep -q 'File format not recognized' <<<"$msg"
! unzip data.txt.bz2 >/dev/null 2>&1
bunzip2 data.txt.bz2
[ "$(cat data.txt)" = hello ] && [ ! -e data.txt.bz2 ]
echo "bunzip2 data.txt.bz2 left: $(ls)"
