#!/usr/bin/env bash
# packages: tar gzip file
# tar -czf backup.tar.gz docs makes a gzip-compressed archive of docs; the archive's name follows -f.
set -euo pipefail
mkdir docs
echo text > docs/a.txt
tar -czf backup.tar.gz docs
file backup.tar.gz > type.txt
grep -q 'gzip compressed data' type.txt
tar -tzf backup.tar.gz > list.txt
grep -qx 'docs/a.txt' list.txt
# the other way round, tar tries to write the archive into docs
err=$(tar -czf docs backup.tar.gz 2>&1 || true)
grep -q 'docs: Cannot open: Is a directory' <<<"$err"
echo "$(tr '\n' ' ' < list.txt)in $(cut -d, -f1 type.txt); reversed: $(head -n 1 <<<"$err")"
