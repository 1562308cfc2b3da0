#!/usr/bin/env bash
# packages: file gzip python3
# file recognizes the format from the contents, whatever the name: gzip compressed data, Zip archive data.
set -euo pipefail
echo hello | gzip > data.bin
file data.bin | grep -q 'gzip compressed data'
python3 -c 'import zipfile; z = zipfile.ZipFile("other.bin", "w"); z.writestr("a.txt", "hello"); z.close()'
file other.bin | grep -q 'Zip archive data'
echo "$(file data.bin); $(file other.bin)"
