#!/usr/bin/env bash
# packages: man-db gzip bzip2 xz-utils
# apropos searches the names and one-line descriptions of the manual pages for a keyword.
set -euo pipefail
man -P cat apropos | tr -s ' \n' ' ' > apropos.txt
grep -q 'apropos - search the manual page names and descriptions' apropos.txt
man -P cat which | tr -s ' \n' ' ' > which.txt
grep -q 'which - locate a command' which.txt
man -P cat whatis | tr -s ' \n' ' ' > whatis.txt
grep -q 'whatis - display one-line manual page descriptions' whatis.txt
apropos compress > found.txt
for name in gzip bzip2 xz; do grep -q "^$name (1) " found.txt; done
echo "apropos compress finds $(grep -E '^(gzip|bzip2|xz) ' found.txt | cut -d' ' -f1 | tr '\n' ' ')- apropos: search the manual page names and descriptions"
