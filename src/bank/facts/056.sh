#!/usr/bin/env bash
# packages: coreutils
# Only rm -r deletes a directory with its contents; rmdir and plain rm refuse.
source "$FACTS"
key cmd 'rm -r' rmdir rm 'rmdir -p'
mkdir -p old/sub && touch old/a old/sub/b
$cmd old 2>/dev/null || true
expect_no_file old
for refusing in rmdir rm 'rmdir -p'; do
    mkdir -p old/sub && touch old/a old/sub/b
    expect_status '!0' $refusing old
    expect_dir old/sub
done
echo "$cmd old: gone; rmdir, rm and rmdir -p refused"
