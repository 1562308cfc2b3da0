#!/usr/bin/env bash
# packages: bzip2 gzip xz-utils unzip
# bunzip2 restores data.txt from data.txt.bz2; gunzip, unxz and unzip refuse it.
source "$FACTS"
key cmd bunzip2 gunzip unxz unzip
echo hello > data.txt && bzip2 data.txt
$cmd data.txt.bz2 >/dev/null 2>&1 || true
expect_file data.txt
expect_eq "$(cat data.txt)" hello
expect_no_file data.txt.bz2
echo "$cmd data.txt.bz2 left: $(ls)"
