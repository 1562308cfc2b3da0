#!/usr/bin/env bash
# packages: zip unzip gzip tar
# unzip photos.zip extracts a ZIP archive; gunzip answers 'unknown suffix', tar 'does not look like a tar archive'.
set -euo pipefail
mkdir src
echo pixel > src/a.jpg
(cd src; zip -q ../photos.zip a.jpg)
mkdir out
cd out
if gunzip ../photos.zip 2>err1.txt; then exit 1; fi
grep -q 'unknown suffix' err1.txt
if tar -xf ../photos.zip 2>err2.txt; then exit 1; fi
grep -q 'This does not look like a tar archive' err2.txt
unzip -q ../photos.zip
test "$(cat a.jpg)" = pixel
echo "unzip extracted a.jpg; $(head -n1 err1.txt)"
