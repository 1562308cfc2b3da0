#!/usr/bin/env bash
# packages: coreutils
# mkdir -p creates the missing parents; plain mkdir fails on a missing parent; -r is no option.
source "$FACTS"
key opt -p -r -m -v
mkdir "$opt" projects/2024/reports 2>/dev/null || true
expect_dir projects/2024/reports
expect_status 0 mkdir -p projects/2024/reports
expect_status '!0' mkdir new/2024/reports
echo "mkdir $opt: $(find projects -type d | sort | tr '\n' ' ')"
