#!/usr/bin/env bash
# packages: vim
# vimtutor comes with the full vim package (through vim-runtime), not with vim-tiny.
set -euo pipefail
[ "$(dpkg -S /usr/bin/vimtutor | cut -d: -f1)" = vim-runtime ]
apt-cache depends vim > vim.txt
apt-cache depends vim-tiny > vim-tiny.txt
grep -q 'Depends: vim-runtime' vim.txt
if grep -q 'vim-runtime' vim-tiny.txt; then exit 1; fi
head -n 3 /usr/bin/vimtutor > /dev/null
echo "/usr/bin/vimtutor belongs to $(dpkg -S /usr/bin/vimtutor | cut -d: -f1), which vim depends on and vim-tiny does not"
