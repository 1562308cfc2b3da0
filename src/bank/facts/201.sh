#!/usr/bin/env bash
# packages: coreutils
# rm deletes at once: no trash folder receives the file.
set -euo pipefail
export HOME=$PWD XDG_DATA_HOME=$PWD/.local/share
echo data > notes.txt
rm notes.txt
test ! -e notes.txt
test ! -e .local/share/Trash
test -z "$(find . -name 'notes.txt*')"
echo "rm notes.txt: the file is gone and no Trash folder was made"
