#!/usr/bin/env bash
# packages: coreutils
# cut -d, -f2 prints the second comma-separated field; without -d cut splits at tabs; -d2 -f, is an error.
source "$FACTS"
key cmd 'cut -d, -f2' 'cut -f2' 'cut -c2' 'cut -d2 -f,'
printf 'id,name,city\n1,ana,Oslo\n' > data.csv
expect_eq "$($cmd data.csv 2>&1 | tr '\n' ' ')" "name ana "
echo "$cmd: $(cut -d, -f2 data.csv | tr '\n' ' ')"
