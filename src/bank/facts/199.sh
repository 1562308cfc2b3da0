#!/usr/bin/env bash
# packages: tar
# Debian puts each package's copyright file and changelog in /usr/share/doc/PACKAGE.
source "$FACTS"
key docs /usr/share/doc /usr/doc /etc/doc /usr/share/man
expect_file "$docs/tar/copyright"
expect_match "$(ls "$docs/tar" 2>&1)" '^changelog'
expect_no_file /usr/doc/tar
expect_no_file /etc/doc
expect_no_file /usr/share/man/tar
echo "ls $docs/tar: $(ls "$docs/tar" | tr '\n' ' ')"
