#!/usr/bin/env bash
# packages: tar gzip
# tar -xzf ARCHIVE -C DIR extracts into DIR; a name after the archive is taken as a member.
set -euo pipefail
mkdir -p src restore && echo a > src/a.txt
tar -czf backup.tar.gz src
msg=$(tar -xzf backup.tar.gz "$PWD/restore" 2>&1) && exit 1
grep -q 'Not found in archive' <<<"$msg"
msg=$(tar -xzf backup.tar.gz -d restore 2>&1) && exit 1
tar -xzf backup.tar.gz -C restore
[ -f restore/src/a.txt ]
echo "tar -xzf backup.tar.gz -C restore gave $(find restore -type f)"
