#!/usr/bin/env bash
# packages: coreutils
# cp -r copies a directory tree; plain cp refuses with "-r not specified; omitting directory".
source "$FACTS"
key cmd 'cp -r' cp mv 'cp -i'
mkdir -p photos/2024 && echo x > photos/2024/a.jpg
$cmd photos backup 2>/dev/null || true
expect_file backup/2024/a.jpg
expect_dir photos
expect_status '!0' cp photos other
expect_contains "$output" "cp: -r not specified; omitting directory 'photos'"
echo "$cmd made $(find backup -type f) and kept photos"
