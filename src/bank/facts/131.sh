#!/usr/bin/env bash
# packages: tar
# tar -tf lists the members without extracting; -xf extracts; -cf with no files refuses; -df
# compares.
source "$FACTS"
key list -tf -xf -cf -df
mkdir src && echo a > src/a.txt && echo b > src/b.txt
tar -cf backup.tar src && rm -r src
expect_status 0 tar "$list" backup.tar
expect_eq "$(sort <<<"$output" | tr '\n' ' ')" "src/ src/a.txt src/b.txt "
expect_no_file src
expect_status '!0' tar -cf empty.tar
expect_contains "$output" 'Cowardly refusing to create an empty archive'
echo "tar $list backup.tar: $(tr '\n' ' ' <<<"$output")(nothing extracted)"
