#!/usr/bin/env bash
# packages: tar gzip
# tar strips the leading / from member names and says so, so extracting in a directory
# recreates the path below it and leaves the original alone; only -P keeps the /.
source "$FACTS"
key lands below-cwd original refused doubled
# The archived directory is $base/etc (its /etc), extracted in $base/tmp (its /tmp).
base=$PWD
mkdir etc tmp && echo archived > etc/passwd
expect_status 0 tar -czf etc.tar.gz "$base/etc"
expect_contains "$output" "tar: Removing leading \`/' from member names"
expect_no_match "$(tar -tzf etc.tar.gz)" '^/'
echo live > etc/passwd
extracted=0
(cd tmp && tar -xzf ../etc.tar.gz) || extracted=$?
case $lands in
    below-cwd) expect_eq "$(cat "tmp$base/etc/passwd")" archived ;;
    original) expect_eq "$(cat etc/passwd)" archived ;;
    refused) expect_eq "$extracted" 2 ;;
    doubled) expect_file tmp/tmp/etc/passwd ;;
esac
expect_eq "$extracted" 0
expect_eq "$(cat etc/passwd)" live
# With -P the names keep their / and go back in place.
echo kept-the-slash > etc/passwd
tar -czPf abs.tar.gz "$base/etc/passwd"
echo live > etc/passwd
(cd tmp && tar -xzPf ../abs.tar.gz)
expect_eq "$(cat etc/passwd)" kept-the-slash
echo "extracted in tmp as tmp$base/etc/passwd; the original etc/passwd was left alone"
