#!/usr/bin/env bash
# packages: coreutils
# mkdir -p creates the missing parents; plain mkdir fails on a missing parent; -r is no option.
set -euo pipefail
! mkdir projects/2024/reports 2>/dev/null
! mkdir -r x 2>/dev/null
mkdir -p projects/2024/reports && mkdir -p projects/2024/reports
[ -d projects/2024/reports ]
find projects -type d | sort | tr '\n' ' '; echo
