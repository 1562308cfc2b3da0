#!/usr/bin/env bash
# packages: gzip
# zcat prints the uncompressed text and leaves the .gz file; gunzip would replace it with the
# plain file.
source "$FACTS"
key answer True False
seq 1 5 > notes.txt && gzip notes.txt
before=$(sha256sum notes.txt.gz)
out=$(zcat notes.txt.gz)
expect_eq "$out" "$(seq 1 5)"
case $answer in
    True) expect_eq "$(sha256sum notes.txt.gz)" "$before"; expect_eq "$(ls)" notes.txt.gz ;;
    False) expect_no_file notes.txt.gz ;;
esac
expect_eq "$(gzip -h 2>&1 | grep -c 'zcat\|-c, --stdout')" 1
gunzip notes.txt.gz
expect_eq "$(ls)" notes.txt
echo "zcat printed $(wc -l <<<"$out") lines and left notes.txt.gz; gunzip left only $(ls)"
