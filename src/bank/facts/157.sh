#!/usr/bin/env bash
# packages: gzip bzip2 xz-utils
# gzip, bzip2 and xz compress and replace a file; zcat writes the decompressed data and leaves the file.
set -euo pipefail
for tool in gzip bzip2 xz; do
    seq 1 5000 > "by-$tool.txt"
    "$tool" "by-$tool.txt"
    test ! -e "by-$tool.txt"
done
ls by-gzip.txt.gz by-bzip2.txt.bz2 by-xz.txt.xz >/dev/null
test "$(zcat by-gzip.txt.gz | tail -n1)" = 5000
test -e by-gzip.txt.gz
echo "made $(ls by-* | tr '\n' ' ')and zcat printed the text, leaving by-gzip.txt.gz"
