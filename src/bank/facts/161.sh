#!/usr/bin/env bash
# packages: zip unzip gzip tar
# unzip photos.zip extracts a ZIP archive; gunzip answers 'unknown suffix', tar 'does not look
# like a tar archive', and zip -x excludes names while it packs.
source "$FACTS"
key cmd unzip gunzip 'tar -xf' 'zip -x'
mkdir src out
echo pixel > src/a.jpg
(cd src && zip -q ../photos.zip a.jpg)
cp photos.zip out/
(cd out && $cmd photos.zip >/dev/null 2>&1) || true
expect_eq "$(cat out/a.jpg 2>/dev/null)" pixel
expect_status '!0' gunzip photos.zip
expect_contains "$output" 'unknown suffix'
expect_status '!0' tar -xf photos.zip
expect_contains "$output" 'This does not look like a tar archive'
echo "$cmd photos.zip extracted a.jpg; gunzip and tar -xf refused the ZIP archive"
