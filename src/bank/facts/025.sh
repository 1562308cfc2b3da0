#!/usr/bin/env bash
# packages: coreutils
# ls file?.txt lists only file1.txt among file.txt, file1.txt and file12.txt.
source "$FACTS"
key listed file1.txt 'file.txt file1.txt file12.txt' 'file1.txt file12.txt' file.txt
touch file.txt file1.txt file12.txt
expect_eq "$(ls file?.txt | tr '\n' ' ' | sed 's/ $//')" "$listed"
echo "ls file?.txt: $(ls file?.txt); ls file*.txt: $(ls file*.txt | tr '\n' ' ')"
