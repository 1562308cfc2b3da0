#!/usr/bin/env bash
# packages: coreutils
# cut -d, -f2 prints the second comma-separated field; without -d cut splits at tabs; -d2 -f, is an error.
set -euo pipefail
printf 'id,name,city\n1,ana,Oslo\n' > data.csv
test "$(cut -d, -f2 data.csv | tr '\n' ' ')" = "name ana "
test "$(cut -f2 data.csv | sed -n 1p)" = "id,name,city"
test "$(cut -c2 data.csv | sed -n 1p)" = d
if cut -d2 -f, data.csv 2>/dev/null; then exit 1; fi
echo "cut -d, -f2: $(cut -d, -f2 data.csv | tr '\n' ' ')| cut -d2 -f,: $(cut -d2 -f, data.csv 2>&1 | sed -n 1p || true)"
