#!/usr/bin/env bash
# packages: vim
# In vim's normal mode dd deletes the current line; x one character; dw up to the next word.
set -euo pipefail
printf 'one two\nthree\n' > f.txt
run() { cp f.txt g.txt; vim -Es -u NONE -c "1" -c "normal $1" -c wq g.txt; tr '\n' '|' < g.txt; }
test "$(run dd)" = "three|"
test "$(run x)" = "ne two|three|"
test "$(run dw)" = "two|three|"
echo "dd: $(run dd)  x: $(run x)  dw: $(run dw)"
