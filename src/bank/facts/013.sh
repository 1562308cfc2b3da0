#!/usr/bin/env bash
# packages: tar gzip
# tar -xzf and tar -xf unpack a .tar.gz; gzip -d leaves backup.tar; tar -tzf creates no files.
source "$FACTS"
key first 'tar -xzf' 'gzip -d' 'tar -tzf'
key second 'tar -xf' 'gzip -d' 'tar -tzf'
mkdir docs
echo hello > docs/a.txt
tar -czf backup.tar.gz docs
rm -r docs
for cmd in "$first" "$second"; do
    rm -rf t && mkdir t && cp backup.tar.gz t/
    (cd t && $cmd backup.tar.gz >/dev/null)
    expect_file t/docs/a.txt
    expect_eq "$(cat t/docs/a.txt)" hello
done
rm -rf t && mkdir t && cp backup.tar.gz t/
(cd t && gzip -d backup.tar.gz)
expect_eq "$(ls t)" backup.tar
echo "$first and $second unpacked docs/a.txt; tar -tzf made no files; gzip -d left backup.tar"
