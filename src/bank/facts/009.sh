#!/usr/bin/env bash
# packages: base-files
# The GPL requires whoever conveys a modified version to license it under the GPL and provide its source.
set -euo pipefail
gpl=/usr/share/common-licenses/GPL-3
grep -q 'You must license the entire work, as a whole, under this' "$gpl"
grep -q 'convey the' "$gpl"
grep -m1 'machine-readable Corresponding Source' "$gpl" | sed 's/^ *//'
