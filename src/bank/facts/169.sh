#!/usr/bin/env bash
# packages: vim
# In vim's normal mode . repeats the last change at the cursor; u undoes it.
set -euo pipefail
printf 'alpha beta gamma\n' > f.txt
vim -Es -u NONE -c 'normal 0dw.' -c wq f.txt
test "$(cat f.txt)" = gamma
printf 'alpha beta gamma\n' > g.txt
vim -Es -u NONE -c 'normal 0dwu' -c wq g.txt
test "$(cat g.txt)" = "alpha beta gamma"
echo "dw then . on 'alpha beta gamma' left: $(cat f.txt)"
