#!/usr/bin/env bash
# packages: coreutils
# sort compares text: 10, 100, 9; -n by value: 9, 10, 100; -nr and -r reverse those.
set -euo pipefail
printf '10\n9\n100\n' > sizes.txt
[ "$(sort sizes.txt | paste -sd,)" = 10,100,9 ]
[ "$(sort -n sizes.txt | paste -sd,)" = 9,10,100 ]
[ "$(sort -nr sizes.txt | paste -sd,)" = 100,10,9 ]
[ "$(sort -r sizes.txt | paste -sd,)" = 9,100,10 ]
echo "sort: $(sort sizes.txt | paste -sd,); sort -n: $(sort -n sizes.txt | paste -sd,)"
