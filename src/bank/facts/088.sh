#!/usr/bin/env bash
# packages: man-db
# The man command comes from the package man-db.
set -euo pipefail
out=$(dpkg -S /usr/bin/man)
[ "$out" = 'man-db: /usr/bin/man' ]
echo "$out"
