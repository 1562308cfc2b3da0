#!/usr/bin/env bash
# packages: linux-libc-dev base-files
# The kernel's own files are under the GPL, version 2 only: the copyright file of a package
# built from Debian's linux source says so for "Files: *".
source "$FACTS"
key licence GPL-2 MIT LGPL-2.1 BSD-3-clause
copyright=/usr/share/doc/linux-libc-dev/copyright
expect_eq "$(dpkg-query -W -f='${Source}' linux-libc-dev)" linux
# The License: field of the stanza for all files.
all=$(awk '/^Files: \*$/ {f = 1} f && /^License:/ {print $2; exit}' "$copyright")
expect_eq "$all" "$licence"
expect_contains "$(head -n 3 "/usr/share/common-licenses/$all" 2>&1)" 'GNU GENERAL PUBLIC LICENSE Version 2, June 1991'
echo "linux-libc-dev's copyright, Files: *: License: $all"
