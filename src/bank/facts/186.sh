#!/usr/bin/env bash
# packages: coreutils apt
# needs: package-lists
# mv renames in place (the inode stays); cp and ln leave the old name; Debian's rename takes a
# Perl expression and is not installed by default.
source "$FACTS"
key cmd mv cp rename ln
echo text > draft.txt
inode=$(stat -c %i draft.txt)
"$cmd" draft.txt final.txt 2>&1 || true
expect_no_file draft.txt
expect_eq "$(stat -c %i final.txt)" "$inode"
expect_eq "$(cat final.txt)" text
desc=$(apt-cache show --no-all-versions rename | grep '^Description:')
expect_eq "$desc" 'Description: Perl extension for renaming multiple files'
echo "$cmd kept inode $inode under the name final.txt; rename: $desc"
