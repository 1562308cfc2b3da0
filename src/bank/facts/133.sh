#!/usr/bin/env bash
# packages: tar bzip2 gzip xz-utils file
# tar -cjf writes bzip2 data; with -z or -J tar ignores the .bz2 name; bzip2 has no -r ('Bad flag').
set -euo pipefail
mkdir docs
echo hello > docs/a.txt
kind() { tar "$1" docs.tar.bz2 docs; file -b docs.tar.bz2 | cut -d, -f1; }
test "$(kind -cjf)" = "bzip2 compressed data"
test "$(kind -czf)" = "gzip compressed data"
test "$(kind -cJf)" = "XZ compressed data"
if bzip2 -r docs.tar.bz2 docs 2>err.txt; then exit 1; fi
grep -q 'Bad flag' err.txt
echo "-cjf: $(kind -cjf); -czf: $(kind -czf); bzip2 -r: $(head -n1 err.txt)"
