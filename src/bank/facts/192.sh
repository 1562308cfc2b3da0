#!/usr/bin/env bash
# packages: gzip
# gzip -l lists compressed and uncompressed size and ratio; -t prints nothing for a sound file; -v on a .gz refuses.
set -euo pipefail
seq 1 20000 > notes.txt && gzip notes.txt
gzip -l notes.txt.gz | sed -n 1p | grep 'compressed *uncompressed *ratio *uncompressed_name' >/dev/null
[ -z "$(gzip -t notes.txt.gz 2>&1)" ]
gzip -v notes.txt.gz 2>&1 | grep 'already has .gz suffix -- unchanged' >/dev/null
echo "gzip -l: $(gzip -l notes.txt.gz | tail -n1 | tr -s ' ')"
