#!/usr/bin/env bash
# packages: coreutils
# ln -s TARGET LINK_NAME; reversed, it makes a self-pointing link inside the directory; ln without -s refuses directories.
set -euo pipefail
mkdir release-2.1
ln -s release-2.1 latest
[ "$(readlink latest)" = release-2.1 ]
test -d latest
rm latest
ln -s latest release-2.1
[ "$(readlink release-2.1/latest)" = latest ]
if [ -e release-2.1/latest ]; then exit 1; fi
if ln release-2.1 other 2>/dev/null; then exit 1; fi
err=$(ln release-2.1 other 2>&1 || true)
grep -q 'hard link not allowed for directory' <<<"$err"
ln -s release-2.1 latest
ls -l latest | sed 's/.* latest/latest/'
