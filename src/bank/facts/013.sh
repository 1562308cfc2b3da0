#!/usr/bin/env bash
# packages: tar gzip
# tar -xzf and tar -xf unpack a .tar.gz; gzip -d leaves backup.tar; tar -tzf creates no files.
set -euo pipefail
mkdir docs
echo hello > docs/a.txt
tar -czf backup.tar.gz docs
rm -r docs
for opts in -xzf -xf; do
    mkdir t
    (cd t; tar "$opts" ../backup.tar.gz)
    test "$(cat t/docs/a.txt)" = hello
    rm -r t
done
mkdir t
(cd t; tar -tzf ../backup.tar.gz >/dev/null)
test -z "$(ls t)"
gzip -d backup.tar.gz
test -f backup.tar
test ! -e docs
echo "tar -xzf and tar -xf unpacked docs/a.txt; tar -tzf made no files; gzip -d left $(ls backup*)"
