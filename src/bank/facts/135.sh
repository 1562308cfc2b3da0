#!/usr/bin/env bash
# packages: gzip
# gzip notes.txt writes notes.txt.gz and removes notes.txt.
set -euo pipefail
echo hello > notes.txt
gzip notes.txt
[ -f notes.txt.gz ] && [ ! -e notes.txt ] && [ ! -e notes.gz ]
ls
