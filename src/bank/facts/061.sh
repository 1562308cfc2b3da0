#!/usr/bin/env bash
# packages: tar file
# tar -cf archive.tar docs packs docs into one uncompressed file.
set -euo pipefail
mkdir docs && seq 1 20000 > docs/numbers.txt
tar -cf archive.tar docs
file archive.tar | grep 'POSIX tar archive' >/dev/null
test "$(stat -c %s archive.tar)" -ge "$(stat -c %s docs/numbers.txt)"
echo "$(file archive.tar), $(stat -c %s archive.tar) bytes for $(stat -c %s docs/numbers.txt) bytes of data"
