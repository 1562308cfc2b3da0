#!/usr/bin/env bash
# packages: coreutils
# ln -s TARGET LINK_NAME; reversed, it makes a self-pointing link inside the directory; ln
# and link without -s make hard links, which directories refuse.
source "$FACTS"
key cmd 'ln -s release-2.1 latest' 'ln -s latest release-2.1' 'ln release-2.1 latest' 'link release-2.1 latest'
mkdir release-2.1 && touch release-2.1/notes
$cmd 2>/dev/null || true
expect_eq "$(readlink latest)" release-2.1
expect_file latest/notes
mkdir other && cd other && mkdir release-2.1
ln -s latest release-2.1
expect_eq "$(readlink release-2.1/latest)" latest
expect_no_file latest
expect_status '!0' stat -L release-2.1/latest
expect_contains "$output" 'Too many levels of symbolic links'
expect_status '!0' ln release-2.1 hard
expect_contains "$output" 'hard link not allowed for directory'
cd ..
echo "$cmd: $(stat -c '%N' latest)"
