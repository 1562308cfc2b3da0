#!/usr/bin/env bash
# packages: base-files
# The GPL requires whoever conveys a modified version to license it under the GPL and provide its source.
source "$FACTS"
key duty 'You must license the entire work, as a whole, under this License to anyone who comes into possession of a copy.' 'as long as you give the program a new name' 'pay a license fee' 'only in binary form, without the source code'
gpl=$(cat /usr/share/common-licenses/GPL-3)
expect_contains "$gpl" "$duty"
expect_contains "$gpl" 'Convey the object code in, or embodied in, a physical product'
expect_contains "$gpl" 'machine-readable Corresponding Source'
echo "GPL-3, section 5: $duty"
