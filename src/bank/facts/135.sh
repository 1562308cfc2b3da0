#!/usr/bin/env bash
# packages: gzip
# gzip notes.txt writes notes.txt.gz and removes notes.txt.
source "$FACTS"
key made notes.txt.gz notes.gz notes.txt
key gone notes.txt notes.txt.gz
echo hello > notes.txt
gzip notes.txt
expect_file "$made"
expect_no_file "$gone"
expect_no_file notes.gz
expect_eq "$(ls)" notes.txt.gz
echo "after gzip notes.txt: $(ls)"
