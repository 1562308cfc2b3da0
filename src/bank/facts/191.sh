#!/usr/bin/env bash
# packages: tar gzip
# tar -xzf ARCHIVE -C DIR changes into DIR and extracts there; a name after the archive is a
# member to extract ('Not found in archive'), -c creates an archive, -d compares.
source "$FACTS"
key cmd 'tar -xzf backup.tar.gz -C restore' 'tar -xzf backup.tar.gz restore' 'tar -czf restore backup.tar.gz' 'tar -xzf backup.tar.gz -d restore'
mkdir -p src restore && echo a > src/a.txt
tar -czf backup.tar.gz src
rm -r src
$cmd >/dev/null 2>&1 || true
expect_eq "$(cat restore/src/a.txt 2>/dev/null)" a
expect_no_file src
expect_status 2 tar -xzf backup.tar.gz restore
expect_contains "$output" 'restore: Not found in archive'
expect_status 2 tar -xzf backup.tar.gz -d restore
expect_contains "$output" "You may not specify more than one"
echo "$cmd gave $(find restore -type f)"
