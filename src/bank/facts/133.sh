#!/usr/bin/env bash
# packages: tar bzip2 gzip xz-utils file
# tar -cjf writes bzip2 data; with -z or -J tar ignores the .bz2 name; bzip2 has no -r ('Bad flag').
source "$FACTS"
key cmd 'tar -cjf' 'tar -czf' 'tar -cJf' 'bzip2 -r'
mkdir docs
echo hello > docs/a.txt
$cmd docs.tar.bz2 docs 2>err.txt || true
expect_eq "$(file -b docs.tar.bz2 2>&1 | cut -d, -f1)" "bzip2 compressed data"
expect_eq "$(tar -tjf docs.tar.bz2 | tr '\n' ' ')" 'docs/ docs/a.txt '
expect_status '!0' bzip2 -r x.bz2 docs
expect_contains "$output" 'Bad flag'
echo "$cmd: $(file -b docs.tar.bz2 | cut -d, -f1)"
