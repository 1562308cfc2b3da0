#!/usr/bin/env bash
# packages: dpkg findutils
# dpkg -S /usr/bin/find names the package that owns the file: findutils.
source "$FACTS"
key cmd 'dpkg -S' 'dpkg -L' 'dpkg -l' 'apt show'
expect_eq "$($cmd /usr/bin/find 2>/dev/null || true)" "findutils: /usr/bin/find"
expect_match "$(dpkg -L findutils)" '^/usr/bin/find$'
echo "$cmd /usr/bin/find: $(dpkg -S /usr/bin/find)"
