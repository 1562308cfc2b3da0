#!/usr/bin/env bash
# packages: man-db coreutils
# Manual pages are installed under /usr/share/man, one directory per section; man -w ls names the file.
source "$FACTS"
key dir /usr/share/man /etc/man /var/cache/man /usr/lib/man
expect_eq "$(man -w ls)" "$dir/man1/ls.1.gz"
expect_file "$dir/man5/passwd.5.gz"
echo "man -w ls: $(man -w ls)"
