#!/usr/bin/env bash
# packages: man-db
# The man command comes from the package man-db.
source "$FACTS"
key pkg man-db manpages info doc-debian
expect_eq "$(dpkg -S /usr/bin/man)" "$pkg: /usr/bin/man"
echo "$(dpkg -S /usr/bin/man)"
