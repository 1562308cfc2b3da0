#!/usr/bin/env bash
# packages: gzip
# gzip on a directory says "is a directory -- ignored" and writes nothing.
set -euo pipefail
mkdir docs && echo a > docs/a.txt
msg=$(gzip docs 2>&1) || true
grep -q 'gzip: docs is a directory -- ignored' <<<"$msg"
[ ! -e docs.gz ] && [ -f docs/a.txt ]
echo "$msg"
