#!/usr/bin/env bash
# packages: coreutils
# A symbolic link whose target is deleted stays behind, dangling: cat fails with No such file or directory.
source "$FACTS"
key result "cat: latest: No such file or directory" hello '' 'gone'
mkdir data && echo hello > data/report.txt && echo other > data/second.txt
ln -s "$PWD/data/report.txt" latest
rm data/report.txt
expect_eq "$(stat -c %F latest)" "symbolic link"
expect_eq "$(cat latest 2>&1 || true)" "$result"
echo "cat latest: $(cat latest 2>&1 || true)"
