#!/usr/bin/env bash
# packages: bash
# In bash Ctrl+R searches the history backward, Ctrl+S forward, Ctrl+F moves a character, Ctrl+H deletes back, Ctrl+G aborts.
set -euo pipefail
bash --norc -ic 'bind -p' > keys.txt 2>/dev/null
grep -qx '"\\C-r": reverse-search-history' keys.txt
grep -qx '"\\C-s": forward-search-history' keys.txt
grep -qx '"\\C-f": forward-char' keys.txt
grep -qx '"\\C-h": backward-delete-char' keys.txt
grep -qx '"\\C-g": abort' keys.txt
grep -x '"\\C-r": reverse-search-history' keys.txt
