#!/usr/bin/env bash
# packages: coreutils
# ls file?.txt lists only file1.txt among file.txt, file1.txt and file12.txt.
set -euo pipefail
touch file.txt file1.txt file12.txt
out=$(ls file?.txt)
test "$out" = file1.txt
echo "ls file?.txt: $out; ls file*.txt: $(ls file*.txt | tr '\n' ' ')"
