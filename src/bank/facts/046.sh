#!/usr/bin/env bash
# packages: tar gzip file
# tar -czf backup.tar.gz docs makes a gzip-compressed archive of docs; the archive's name follows -f.
source "$FACTS"
key cmd 'tar -czf backup.tar.gz docs' 'tar -xzf backup.tar.gz docs' 'tar -czf docs backup.tar.gz' 'tar -tzf backup.tar.gz docs'
mkdir docs
echo text > docs/a.txt
$cmd >/dev/null 2>&1 || true
expect_file backup.tar.gz
expect_match "$(file backup.tar.gz)" 'gzip compressed data'
expect_eq "$(tar -tzf backup.tar.gz | tr '\n' ' ')" 'docs/ docs/a.txt '
expect_match "$(tar -czf docs backup.tar.gz 2>&1 || true)" 'docs: Cannot open: Is a directory'
echo "$cmd: $(tar -tzf backup.tar.gz | tr '\n' ' ')in $(file -b backup.tar.gz | cut -d, -f1)"
